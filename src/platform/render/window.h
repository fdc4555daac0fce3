#pragma once
#include <memory>
#include <string>

#include "platform/render/gl_api.h"

namespace platform {

/// The window with its OpenGL or OpenGL ES context.
class Window {
 public:
  /// Opens a window; throws std::runtime_error with one line when it cannot.
  static std::unique_ptr<Window> open(int width, int height, const std::string& title, GlApi api);
  ~Window();
  int width() const { return width_; }
  int height() const { return height_; }
  /// The API of the context, which the shaders are compiled for.
  GlApi api() const { return api_; }
  /// Shows the frame drawn.
  void swap();
  /// Makes this window's context the one GL calls go to (where a program has two windows).
  void make_current();
  /// Reads the drawable size again (the user may have resized the window).
  void update_size();
  /// The driver's version line ("OpenGL ES 3.2 Mesa ..." on an ES context).
  std::string gl_version() const;
  /// The SDL_Window*, for the input layer's event filtering.
  void* sdl_window() const { return window_; }

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  GlApi api_ = GlApi::Desktop33;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
