#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Camera;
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
  /// The active cameras in drawing order: those into textures first, then by depth.
  static std::vector<Camera*> cameras_in_order(Scene& scene);

 private:
  struct Impl;
  Window& window_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
