#include "platform/ui/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/ui/text_wrap.h"
#include "platform/ui/ui_image.h"

namespace platform {

namespace {

// A cached picture not drawn for this many frames is dropped.
constexpr std::uint64_t kKeepFrames = 30;

std::string search_font_folders() {
  // Fonts with Japanese glyph shapes, best first (proportional Latin before monospaced).
  static const char* const names[] = {"ipagp.ttf", "ipag.ttf", "ipaexg.ttf", "fonts-japanese-gothic.ttf",
                                      "NotoSansCJK-Regular.ttc", "unifont_jp.otf"};
  std::vector<std::filesystem::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
  std::vector<std::filesystem::path> found;
  for (auto& folder : folders) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      found.push_back(it->path());
  }
  for (const char* name : names)
    for (auto& f : found)
      if (f.filename() == name) return f.string();
  return {};
}

}  // namespace

std::string find_japanese_font(const std::string& configured) {
  return configured.empty() ? search_font_folders() : configured;
}

bool font_opens(const std::string& file, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return false;
  }
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 16, 0);
  if (!font) error = file + ": not a font that can be opened (" + TTF_GetError() + ")";
  else TTF_CloseFont(font);
  TTF_Quit();
  return font != nullptr;
}

TextRenderer::TextRenderer(std::string font_file) : file_(std::move(font_file)) {
  if (file_.empty()) {
    error_ = "no Japanese font found (install fonts-ipafont-gothic or set the font path)";
    return;
  }
  // TTF_Init counts its users, so several engines in one process are fine.
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf does not start: ") + TTF_GetError();
    return;
  }
  ttf_ready_ = true;
  // Several megabytes: read while the window opens rather than in the first frame that draws a text.
  reading_ = SDL_CreateThread(
      [](void* self) {
        auto& r = *static_cast<TextRenderer*>(self);
        r.font_bytes_.data.reset(SDL_LoadFile(r.file_.c_str(), &r.font_bytes_.size));
        return 0;
      },
      "font", this);
  if (!reading_) font_bytes_.data.reset(SDL_LoadFile(file_.c_str(), &font_bytes_.size));
}

void TextRenderer::finish_reading() {
  if (reading_) SDL_WaitThread(reading_, nullptr);
  reading_ = nullptr;
}

void TextRenderer::FreeBytes::operator()(void* p) const { SDL_free(p); }

TextRenderer::~TextRenderer() {
  finish_reading();
  if (font_) TTF_CloseFont(font_);
  if (ttf_ready_) TTF_Quit();
}

_TTF_Font* TextRenderer::font(int pixel_size) {
  if (!ttf_ready_) return nullptr;
  // One open face, resized per text: opening a CJK font parses megabytes of
  // tables, and a screen uses many sizes.
  if (!font_ && !open_failed_) {
    // The face reads its glyphs from memory: read from the file, each glyph cost a few seeks and reads of the
    // system, and a screen's texts took three times as long.
    finish_reading();
    SDL_RWops* bytes = font_bytes_.data ? SDL_RWFromConstMem(font_bytes_.data.get(), static_cast<int>(font_bytes_.size)) : nullptr;
    // Face 0 of a collection is the Japanese face of the CJK collections Debian ships.
    font_ = bytes ? TTF_OpenFontIndexRW(bytes, 1, pixel_size, 0) : nullptr;
    open_failed_ = !font_;
    if (!font_) font_bytes_ = {};
    if (!font_ && error_.empty())
      error_ = "font '" + file_ + "' cannot be opened: " + (bytes ? TTF_GetError() : "it cannot be read");
  }
  if (!font_ || TTF_SetFontSize(font_, pixel_size) != 0) return nullptr;
  return font_;
}

void TextRenderer::begin_frame() {
  ++frame_;
  std::erase_if(cache_, [this](const auto& kv) { return kv.second.last_used + kKeepFrames < frame_; });
}

const Image2D* TextRenderer::render(const std::string& text, int pixel_size, int wrap_width, LineAlign align) {
  if (text.empty() || pixel_size <= 0) return nullptr;
  const std::string key = std::to_string(pixel_size) + ':' + std::to_string(wrap_width) + ':' +
                          std::to_string(static_cast<int>(align)) + ':' + text;
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.last_used = frame_;
    return &it->second.image;
  }
  TTF_Font* f = font(pixel_size);
  if (!f) return nullptr;

  const auto lines = wrap_text(text, wrap_width, [f](std::string_view s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
    return w;
  });
  std::vector<SDL_Surface*> surfaces;
  int width = 1;
  for (auto& line : lines) {
    SDL_Surface* s = nullptr;
    if (!line.empty()) {
      if (SDL_Surface* argb = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        // Blended surfaces are ARGB8888; GLES wants RGBA bytes.
        s = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(argb);
      }
    }
    if (s) width = std::max(width, s->w);
    surfaces.push_back(s);
  }
  const int skip = TTF_FontLineSkip(f);
  // A line's picture can be taller than the font's height: some fonts' descenders
  // (g, p, y) reach below the descent they declare.
  int height = std::max(1, skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f));
  for (std::size_t i = 0; i < surfaces.size(); ++i)
    if (surfaces[i]) height = std::max(height, static_cast<int>(i) * skip + surfaces[i]->h);

  Entry& e = cache_[key];
  e.image = make_image(width, height);
  e.last_used = frame_;
  for (std::size_t i = 0; i < surfaces.size(); ++i) {
    SDL_Surface* s = surfaces[i];
    if (!s) continue;
    const int x0 = align == LineAlign::Left ? 0 : align == LineAlign::Center ? (width - s->w) / 2 : width - s->w;
    const int top = static_cast<int>(i) * skip;
    for (int y = 0; y < s->h; ++y) {
      // Image rows run bottom to top. Lines are merged by coverage, so that one
      // line's descenders survive the empty top rows of the next.
      std::uint8_t* dst = &e.image.rgba[(static_cast<std::size_t>(height - 1 - top - y) * width + x0) * 4];
      const std::uint8_t* src = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x, dst += 4, src += 4)
        if (src[3] > dst[3]) std::memcpy(dst, src, 4);
    }
    SDL_FreeSurface(s);
  }
  ++rasterised_;
  return &e.image;
}

}  // namespace platform
