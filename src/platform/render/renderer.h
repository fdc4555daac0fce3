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
  /// `keeps_frames`: every frame is drawn into a picture of its own, then copied onto the window, so that a
  /// screenshot can read it after the swap. Otherwise frames are drawn onto the window where they can: the
  /// copy costs the software driver about a sixth of a mansion frame.
  Renderer(Window& window, bool keeps_frames);
  ~Renderer();
  /// Draws one frame of the scene.
  void render(Scene& scene, UiSystem& ui);
  /// Makes one draw of a kind the frames make (a shader with a target, blending and texture kind) off the
  /// frame's pictures, so that the software driver compiles its program now and not in the first frame that
  /// needs it. One a call, between frames; false once every kind has been drawn.
  bool warm_up_step();
  /// Writes the last frame drawn as a PNG; false when it cannot (no frame kept).
  bool save_screenshot(const std::string& path);
  /// The active cameras in drawing order: those into textures first, then by depth.
  static std::vector<Camera*> cameras_in_order(Scene& scene);

 private:
  struct Impl;
  Window& window_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
