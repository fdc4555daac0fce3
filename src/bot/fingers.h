#pragma once
// The bot's hands on the controls: taps as a finger makes them, one finger
// dragging on the right half to look, and the stick's two axes. Nothing here
// reaches past Input.
#include "platform/core/math.h"

namespace platform {
class Input;
}

namespace bot {

/// Taps, the look drag and the stick, written to Input as a player's fingers would.
class Fingers {
 public:
  /// Call first every frame: lifts the taps that went down last frame.
  void begin_frame(platform::Input& in);
  /// A tap at a screen point: down now, up at the same point next frame.
  void tap(platform::Input& in, platform::Vec2 point);
  /// A tap is still on the screen (it is lifted next frame).
  bool tapping() const { return tap_id_ >= 0; }
  /// Drags the look finger by this many pixels this frame (x turns right, y raises the view).
  void look(platform::Input& in, platform::Vec2 drag);
  /// Lifts the look finger where it stands, once it has moved far enough not to count as a tap.
  void rest_look(platform::Input& in);
  /// Lifts the look finger off the screen's edge, so that it neither taps nor clicks (a new scene).
  void drop_look(platform::Input& in);
  /// The stick: x = "Horizontal", y = "Vertical", each -1..1.
  void stick(platform::Input& in, platform::Vec2 axes);

 private:
  int next_id_ = 2000;  // clear of the ids input scripts use
  int tap_id_ = -1;
  platform::Vec2 tap_at_{0};
  int look_id_ = -1;
  platform::Vec2 look_at_{0}, look_start_{0};
};

}  // namespace bot
