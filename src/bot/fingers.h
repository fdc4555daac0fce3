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
  Fingers();
  /// Call first every frame: lifts the taps that went down last frame.
  void begin_frame(platform::Input& in);
  /// A tap at a screen point: down now, up at the same point next frame.
  void tap(platform::Input& in, platform::Vec2 point);
  /// A tap is still on the screen (it is lifted next frame).
  bool tapping() const { return tap_id_ >= 0; }
  /// Learns from the view's yaw (degrees) how far last frame's drag turned it: a pixel turns the view by
  /// an amount that the look's sensitivity, the screen's size and the frame rate may all change, so the
  /// bot finds it out as a person's fingers do. Call every frame before turning.
  void feel(float yaw);
  /// Drags the look finger to turn the view by about these degrees this frame (x to the right, y upwards).
  void turn(platform::Input& in, platform::Vec2 degrees);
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
  /// Drags the look finger by this many pixels this frame.
  void look(platform::Input& in, platform::Vec2 drag);

  int look_id_ = -1;
  float degrees_per_pixel_;
  float dragged_ = 0;  // horizontal pixels dragged last frame
  float yaw_ = 0;      // the view's yaw when that drag was made
  platform::Vec2 look_at_{0}, look_start_{0};
};

}  // namespace bot
