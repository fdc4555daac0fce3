#pragma once
#include <memory>

#include "platform/core/math.h"

namespace platform {

class Draw2D;
class Engine;
class Input;
class Object;
class Scene;
class Text;
struct Image2D;

/// Canvases: layout at the reference size, pointer events on controls, taps on objects.
class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  /// Sends the frame's touches to controls first, then as taps to objects.
  void process_input(Scene& scene, Input& input);
  /// The object a tap at this screen point lands on (what the main camera shows there), or null.
  static Object* object_at(Scene& scene, Vec2 point, Vec2 screen_size);
  /// Finds the font and starts reading it, as the first draw does otherwise.
  void open_font(Engine& engine);
  /// Draws every active canvas of the scene over the 3D picture.
  void draw(Scene& scene, Draw2D& out, Vec2 screen_size);
  /// The picture of a text that stands in the scene rather than on a canvas,
  /// white on clear at its font size; null while it is empty or no font opens.
  const Image2D* picture_of(const Text& text);
  /// Texts rasterised so far (an unchanged text drawn again does not count).
  int texts_rasterised() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
