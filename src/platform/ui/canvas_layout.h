#pragma once
// Where every active UI object lies on the screen this frame. The canvas is
// scaled uniformly so that its reference size fits the screen's safe area and
// is centred in it; the canvas's children are laid out in the whole safe area
// along the longer side, so that rectangles anchored to an edge stay on that
// edge of wider screens, clear of a notch. Backgrounds may ignore the safe area.
#include <cstddef>
#include <vector>

#include "platform/core/math.h"
#include "platform/device/safe_area.h"

namespace platform {

class Object;
class Scene;

/// An axis-aligned rectangle in screen pixels, origin bottom left.
struct UiRect {
  Vec2 min{0}, max{0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// One active UI object, laid out.
struct UiNode {
  Object* object = nullptr;
  UiRect rect;               ///< On the screen, scales of the transforms applied.
  Vec2 scale{1};             ///< Product of the transforms' local scales down to this object.
  float canvas_scale = 1;    ///< Screen pixels per reference unit.
  float alpha = 1;           ///< Product of the canvas groups' alphas.
  bool interactable = true;  ///< The canvas groups above allow input and so does its own control.
  bool dimmed = false;       ///< Under (or is) a control that does not take input: drawn greyed.
  int canvas = 0;            ///< Index of its canvas among this frame's canvases.
  int parent = -1;           ///< Index of the parent's node; -1 for a canvas.

  /// Size before the transforms' scales, in screen pixels (the wrap width of a text).
  Vec2 unscaled_size() const { return rect.size() / scale; }
};

/// Lays out every active canvas of a scene.
class CanvasLayout {
 public:
  /// Canvases by sort order, then creation order; each tree parents first, depth first.
  static std::vector<UiNode> build(Scene& scene, Vec2 screen_size, ScreenInsets safe_insets = {});
  /// Screen pixels per reference unit: the largest that fits the reference size on the screen.
  static float scale_for(Vec2 reference_size, Vec2 screen_size);
  /// The rows of an open drop-down list: below the control, or above when they do not fit below.
  static std::vector<UiRect> list_rows(const UiNode& dropdown, std::size_t count);
};

}  // namespace platform
