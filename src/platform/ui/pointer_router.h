#pragma once
// Sends touches to the UI: a control under a touch takes it (topmost first,
// the nearest control up the tree of what was hit); a touch that went down
// and came up over the same object with little movement, and over no UI
// that blocks, is a tap on that object.
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/canvas_layout.h"

namespace platform {

class Input;
class VirtualJoystick;
struct Touch;

/// Tracks each touch from the moment it goes down until it is lifted.
class PointerRouter {
 public:
  /// The object a screen point shows (a ray from the main camera), or null.
  using Pick = std::function<Object*(Vec2)>;

  /// Routes this frame's touches to controls, open lists, joysticks and taps; feeds the joystick axes.
  void route(const std::vector<UiNode>& nodes, const std::vector<Touch>& touches, const Pick& pick, Input& input);
  /// No touch is held: `route` with no new touch would only rest the joysticks and zero their axes.
  bool idle() const { return pointers_.empty(); }
  /// What `route` does when idle and no touch came, without a layout: every enabled joystick rests (those
  /// off the screen too, which nothing reads until they are laid out, and rested, again).
  static void rest_joysticks(const std::vector<VirtualJoystick*>& sticks, Input& input);
  /// A touch holds this control down.
  bool is_pressed(const Object* o) const;
  /// Forgets every touch (the scene was replaced).
  void reset() { pointers_.clear(); }

 private:
  enum class Kind { None, Button, Toggle, Slider, Dropdown, Joystick };
  struct Pointer {
    int id = 0;
    Vec2 start{0};
    float travel = 0;            // farthest distance from start, pixels
    Object* control = nullptr;   // compared only: it may be gone by the next frame
    Kind kind = Kind::None;
    Object* list = nullptr;      // the drop-down whose open list it went down on
    int row = -1;
    bool over_ui = false;        // went down on UI that takes taps
    Object* tap = nullptr;       // compared only, as control
  };
  struct Hit {
    int node = -1;     // topmost node that blocks
    int control = -1;  // the control that handles it
  };

  static Kind kind_of(const Object& o);
  static Hit hit_test(const std::vector<UiNode>& nodes, Vec2 p);
  static const UiNode* find(const std::vector<UiNode>& nodes, const Object* o);
  void begin(Pointer& p, const std::vector<UiNode>& nodes, const Pick& pick);
  void move(Pointer& p, Vec2 at, const std::vector<UiNode>& nodes);
  void end(Pointer& p, Vec2 at, const std::vector<UiNode>& nodes, const Pick& pick);
  void feed_joysticks(const std::vector<UiNode>& nodes, Input& input);

  std::vector<Pointer> pointers_;
};

}  // namespace platform
