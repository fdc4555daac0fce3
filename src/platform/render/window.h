#pragma once
#include <memory>
#include <string>

namespace platform {

/// The desktop window with its OpenGL context.
class Window {
 public:
  /// Opens a window; throws std::runtime_error with one line when it cannot.
  static std::unique_ptr<Window> open(int width, int height, const std::string& title);
  ~Window();
  int width() const { return width_; }
  int height() const { return height_; }
  /// Shows the frame drawn.
  void swap();
  /// Reads the drawable size again (the user may have resized the window).
  void update_size();
  /// The OpenGL driver's name ("llvmpipe ..." on the software renderer).
  std::string gl_renderer_name() const;
  /// The SDL_Window*, for the input layer's event filtering.
  void* sdl_window() const { return window_; }

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  int width_ = 0, height_ = 0;
};

}  // namespace platform
