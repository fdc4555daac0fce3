/*
 * Turns boolean parameters into motion, once per frame. on_attached rejects an unknown controller
 * name, and start must run before the first update, since a door swings from the rotation saved
 * there. A door writes its angle to the object's transform, while a figure only fills pose_ for
 * others to read.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene_loader.h"
#include "platform/core/time.h"
#include "platform/nav/nav_agent.h"

namespace platform {

namespace {
Quat pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), kWorldRight); }
float approach(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}
}  // namespace

void Animator::on_attached() {
  if (!controller.empty() && controller != "door" && controller != "figure")
    throw SceneError("object '" + object().name() + "': unknown animator controller '" + controller +
                     "' (known: door, figure)");
}

void Animator::start() { closed_rotation_ = transform().local_rotation(); }

void Animator::update() {
  const float dt = time().delta_time;
  if (controller == "door") update_door(dt);
  if (controller == "figure") update_figure(dt);
}

// The left flag wins when both are set; with neither, the door swings back to 0.
void Animator::update_door(float dt) {
  const float target = get_bool("DoorLeftOpen") ? -90.0f : get_bool("DoorRightOpen") ? 90.0f : 0.0f;
  // Exact equality works because approach clamps to the target, so a door at rest leaves its
  // transform alone.
  if (door_angle_ == target) return;
  door_angle_ = approach(door_angle_, target, kDoorSwingSpeed * dt);
  transform().set_local_rotation(closed_rotation_ * glm::angleAxis(glm::radians(door_angle_), kWorldUp));
}

void Animator::update_figure(float dt) {
  clock_ += dt;
  const NavAgent* agent = object().get<NavAgent>();
  const Vec3 v = agent ? agent->velocity() : Vec3(0);
  const float speed = std::sqrt(v.x * v.x + v.z * v.z);
  // About one stride per 1.2 m; the swing grows with speed up to a brisk walk.
  walk_phase_ += dt * speed * 5.2f;
  // At speed 0.75 the swing peaks at 0.5 * 32 = 16 degrees; from 1.5 up it stays at 32.
  const float swing = std::min(speed / 1.5f, 1.0f) * 32.0f * std::sin(walk_phase_);
  // Takes 0.2 s to blend fully in or out, so the arms leave the walk without a jump.
  attack_blend_ = approach(attack_blend_, get_bool("attack") ? 1.0f : 0.0f, dt * 5.0f);
  const float a = attack_blend_;
  const float breath = std::sin(clock_ * 2.0f) * 1.5f;

  pose_[BodyPart::LegLeft] = pitch(swing);
  pose_[BodyPart::LegRight] = pitch(-swing);
  pose_[BodyPart::ArmLeft] = pitch(glm::mix(-swing * 0.5f, -110.0f, a));
  pose_[BodyPart::ArmRight] = pitch(glm::mix(swing * 0.5f, -120.0f, a));
  pose_[BodyPart::Torso] = pitch(glm::mix(breath, 18.0f, a));
  pose_[BodyPart::Head] = pitch(glm::mix(breath, -15.0f, a));
  pose_.offset = {0, -std::abs(std::sin(walk_phase_)) * 0.03f * std::min(speed, 1.0f), 0.3f * a};
}

}  // namespace platform
