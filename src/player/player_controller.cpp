#include "player/player_controller.h"

#include "options/options.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {
// The frame time of the look's turn rate: the game's look was tuned at 30 frames a second.
constexpr float kLookFrameTime = 1.0f / 30;
}  // namespace

void PlayerController::declare(platform::ClassBuilder<PlayerController>&) {}

void PlayerController::start() {
  const auto sources = object().get_all<platform::AudioSource>();
  if (sources.size() > 1) audio_source02 = sources[1];
  controller = object().get<platform::CharacterController>();
}

void PlayerController::update() {
  PlayerMove();
  PlayerRotation();
}

void PlayerController::PlayerMove() {
  const platform::Input& in = input();
  const platform::Vec3 right = transform().right();
  const platform::Vec3 forward = transform().forward();
  velocity = platform::Vec3(0);
  if (in.get_key("a")) velocity -= right;
  else if (in.get_key("d")) velocity += right;
  if (in.get_key("w")) velocity += forward;
  else if (in.get_key("s")) velocity -= forward;
  const float h = in.get_axis_raw("Horizontal");
  const float v = in.get_axis_raw("Vertical");
  if (h != 0 || v != 0) velocity += right * h + forward * v;
  velocity *= walkSpeed;
  // The footsteps follow the asked-for motion, not whether the body really moved.
  if (velocity != platform::Vec3(0)) onWalk();
  else offWalk();
  velocity.y = -gravity;
  if (controller) controller->move(velocity * time().delta_time);
}

// A drag turns by its length on the 1136 x 640 canvas, not in device pixels, and by the
// same angle at any frame rate: the turn each canvas unit gave at 30 frames a second.
void PlayerController::PlayerRotation() {
  float tilt_input = 0;
  float turn_input = 0;
  const platform::Input& in = input();
  const float middle = in.screen_size().x / 2;
  for (const platform::Touch& t : in.touches()) {
    if (t.position.x > middle) {
      tilt_input = -(t.delta.y * RotTouchSpeed);
      turn_input = t.delta.x * RotTouchSpeed;
    }
  }
  // Stopped time (an open panel) holds the view still.
  if (time().delta_time <= 0) return;
  const float per_unit = RotSpeed * kLookFrameTime * Options::look_sensitivity /
                         platform::CanvasLayout::scale_for(platform::kCanvasSize, in.screen_size());
  if (Options::invert_look) tilt_input = -tilt_input;
  const platform::Vec3 angles = transform().euler_angles();
  float tilt = angles.x + tilt_input * per_unit;
  if (tilt > LimitRotX && tilt < 360 - LimitRotX) tilt = tilt <= 180 ? LimitRotX : 360 - LimitRotX;
  const float turn = angles.y + turn_input * per_unit;
  transform().set_euler_angles({tilt, turn, angles.z});
}

void PlayerController::onWalk() {
  if (audio_source02 && audio_source02->time() == 0) audio_source02->play();
}

void PlayerController::offWalk() {
  if (audio_source02) audio_source02->stop();
}

}  // namespace game
