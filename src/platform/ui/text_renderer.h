#pragma once
// Texts as pictures: SDL_ttf with a Japanese font, lines broken by
// wrap_text. A picture is kept while it keeps being drawn, so an unchanged
// text is rasterised once, not every frame.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/draw2d.h"

struct _TTF_Font;
struct SDL_Thread;

namespace platform {

/// How the lines of a text line up with each other.
enum class LineAlign { Left, Center, Right };

/// The font file for texts: the configured one, else the first Japanese font found
/// in the system's font folders; empty when there is none.
std::string find_japanese_font(const std::string& configured);

/// Whether a font file opens; false and the reason when it does not (a missing file, not a font).
bool font_opens(const std::string& file, std::string& error);

/// Rasterises texts with one font file at any pixel size.
class TextRenderer {
 public:
  /// Starts reading the font file on a worker; the first text opens it.
  explicit TextRenderer(std::string font_file);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  /// White glyphs of the text at a pixel size, wrapped to a width (0: only at "\n"),
  /// lines aligned; null for an empty text or when the font cannot be opened.
  const Image2D* render(const std::string& text, int pixel_size, int wrap_width, LineAlign align);
  /// Starts a frame: forgets pictures that were not drawn for a while.
  void begin_frame();
  /// Pictures rasterised so far; drawing a cached one does not count.
  int rasterised() const { return rasterised_; }
  /// Why the font could not be opened, or empty.
  const std::string& error() const { return error_; }

 private:
  struct Entry {
    Image2D image;
    std::uint64_t last_used = 0;
  };
  _TTF_Font* font(int pixel_size);

  std::string file_;
  std::string error_;
  bool ttf_ready_ = false;
  struct FreeBytes {
    void operator()(void* p) const;
  };
  struct FontBytes {
    std::unique_ptr<void, FreeBytes> data;  // null when the file cannot be read
    std::size_t size = 0;
  };
  // The font file, read on a thread of SDL's from the constructor on (SDL keeps an error text for each
  // thread, which only its own threads free); the open face reads from it.
  SDL_Thread* reading_ = nullptr;
  FontBytes font_bytes_;
  void finish_reading();
  _TTF_Font* font_ = nullptr;
  bool open_failed_ = false;
  std::unordered_map<std::string, Entry> cache_;
  std::uint64_t frame_ = 0;
  int rasterised_ = 0;
};

}  // namespace platform
