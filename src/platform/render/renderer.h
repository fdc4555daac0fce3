#pragma once
#include <memory>
#include <string>

namespace platform {

class Scene;
class UiSystem;
class Window;

/// Draws a scene's cameras and then its canvases with OpenGL.
class Renderer {
 public:
  explicit Renderer(Window& window);
  ~Renderer();
  /// Draws one frame of the scene.
  void render(Scene& scene, UiSystem& ui);
  /// Writes the last frame drawn as a PNG; false when it cannot.
  bool save_screenshot(const std::string& path);

 private:
  struct Impl;
  Window& window_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
