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

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  int width_ = 0, height_ = 0;
};

}  // namespace platform
