#include "bot/fingers.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/input/input.h"

namespace bot {

using platform::Vec2;

namespace {
// Where the look finger goes down, as fractions of the screen: the right half,
// below the buttons along the top and left of the skill button.
constexpr Vec2 kLookHome{0.72f, 0.45f};
// The finger is put down again at home before it would leave this band.
constexpr float kLookBand = 0.2f;
// A lifted finger that moved less than this (pixels) would be a tap on what it shows.
constexpr float kTapSlop = 12;
// The first guess of a pixel's turn (degrees), kept until a drag shows better, and the shortest drag (pixels)
// that teaches anything.
constexpr float kFirstFeel = 0.7f * 7 / 30;
constexpr float kTeachingDrag = 3;
}  // namespace

Fingers::Fingers() : degrees_per_pixel_(kFirstFeel) {}

void Fingers::feel(float yaw) {
  if (std::abs(dragged_) >= kTeachingDrag) {
    const float felt = std::remainder(yaw - yaw_, 360.0f) / dragged_;
    // A drag that turned the view the wrong way, or hardly at all, was not this finger's (a capture turns it).
    if (felt > kFirstFeel / 50 && felt < kFirstFeel * 50) degrees_per_pixel_ = 0.5f * (degrees_per_pixel_ + felt);
  }
  dragged_ = 0;
  yaw_ = yaw;
}

void Fingers::turn(platform::Input& in, Vec2 degrees) {
  const Vec2 drag = degrees / degrees_per_pixel_;
  dragged_ = drag.x;
  look(in, drag);
}

void Fingers::begin_frame(platform::Input& in) {
  if (tap_id_ >= 0) in.touch_up(tap_id_, tap_at_);
  tap_id_ = -1;
}

void Fingers::tap(platform::Input& in, Vec2 point) {
  if (tapping()) return;
  tap_id_ = next_id_++;
  tap_at_ = point;
  in.touch_down(tap_id_, point);
}

void Fingers::look(platform::Input& in, Vec2 drag) {
  const Vec2 screen = in.screen_size();
  const Vec2 home = kLookHome * screen;
  const Vec2 next = look_at_ + drag;
  if (look_id_ >= 0 && glm::length(next - home) > kLookBand * screen.x) {
    // Out of room: lift this finger (it has moved far) and put a new one down at home.
    in.touch_up(look_id_, look_at_);
    look_id_ = -1;
  }
  if (look_id_ < 0) {
    look_id_ = next_id_++;
    look_at_ = look_start_ = home;
    in.touch_down(look_id_, home);
  }
  look_at_ += drag;
  in.touch_move(look_id_, look_at_);
}

void Fingers::rest_look(platform::Input& in) {
  if (look_id_ < 0 || glm::length(look_at_ - look_start_) <= kTapSlop) return;
  in.touch_up(look_id_, look_at_);
  look_id_ = -1;
}

void Fingers::drop_look(platform::Input& in) {
  dragged_ = 0;
  if (look_id_ < 0) return;
  in.touch_up(look_id_, {in.screen_size().x * 2, in.screen_size().y * 2});
  look_id_ = -1;
}

void Fingers::stick(platform::Input& in, Vec2 axes) {
  in.set_axis("Horizontal", "bot", axes.x);
  in.set_axis("Vertical", "bot", axes.y);
}

}  // namespace bot
