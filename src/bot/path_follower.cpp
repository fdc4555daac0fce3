#include "bot/path_follower.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "bot/fingers.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"

namespace bot {

using platform::Vec2;
using platform::Vec3;

namespace {

// The fastest the bot turns its view, degrees per second.
constexpr float kTurnRate = 400;
// A path corner counts as passed this close (metres, on the ground).
constexpr float kCornerReach = 0.35f;
// The path is searched again this often, so that the way follows a moving goal or a shut door.
constexpr double kSearchEvery = 2.0;
// Less headway than this (metres) in this time (seconds) is a stall.
constexpr float kHeadway = 0.25f;
constexpr double kHeadwayTime = 0.6;
constexpr int kStallsToGiveUp = 6;
// After a stall: seconds of stepping back, then of stepping aside.
constexpr double kBackOff = 0.3;
constexpr double kSidestep = 0.5;
// How far ahead (metres) a closed door is looked for, and from what height.
constexpr float kDoorLook = 1.0f;
constexpr float kDoorEyeHeight = 1.0f;

// A closed leaf this near (metres) is tapped; the player then stands in the door's zone.
constexpr float kDoorReach = 0.7f;

float ground_distance(Vec3 a, Vec3 b) { return glm::length(Vec2(b.x - a.x, b.z - a.z)); }

}  // namespace

// An open leaf is walked past, so only one not turned on its hinge counts.
bool PathFollower::closed(const platform::Object& leaf) {
  const platform::Quat q = leaf.transform().local_rotation();
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(q.w)))) < 5;
}

bool PathFollower::face(platform::Input& in, Fingers& fingers, const Body& body, float yaw, float pitch, float dt) {
  const float turn = yaw_error(body.yaw, yaw);
  const float tilt = pitch - body.pitch;
  const bool there = std::abs(turn) < 2.0f && std::abs(tilt) < 2.0f;
  if (dt <= 0 || there) {
    fingers.rest_look(in);
    return there;
  }
  const float most = kTurnRate * dt;
  const float step_turn = std::clamp(turn * 0.6f, -most, most);
  const float step_tilt = std::clamp(tilt * 0.6f, -most, most);
  // Dragging up raises the view: looking down needs a drag downwards.
  fingers.turn(in, Vec2(step_turn, -step_tilt));
  return false;
}

void PathFollower::stand(platform::Input& in, Fingers& fingers) {
  fingers.stick(in, {0, 0});
  fingers.rest_look(in);
}

void PathFollower::search(platform::Scene& scene, Vec3 from, double now) {
  const platform::NavPath p = scene.nav().find_path(from, goal_);
  path_ = p.corners;
  complete_ = p.complete;
  next_ = 0;
  searched_at_ = now;
}

Step PathFollower::walk(platform::Scene& scene, platform::Input& in, Fingers& fingers, const Body& body, Vec3 goal,
                        float stop_within, double now) {
  Step step;
  const float dt = scene.engine().time().delta_time;
  if (glm::distance(goal, goal_) > 0.5f) {
    goal_ = goal;
    stalls_ = 0;
    progress_from_ = body.feet;
    progress_since_ = now;
    path_.clear();
  }
  if (ground_distance(body.feet, goal) < stop_within && std::abs(goal.y - body.feet.y) < 1.5f) {
    stand(in, fingers);
    step.arrived = true;
    return step;
  }
  if (path_.empty() || now - searched_at_ > kSearchEvery) search(scene, body.feet, now);
  if (!complete_ || path_.empty()) {
    stand(in, fingers);
    step.no_way = true;
    return step;
  }
  while (next_ + 1 < path_.size() && ground_distance(body.feet, path_[next_]) < kCornerReach) ++next_;
  const Vec3 corner = path_[next_];
  Vec3 way = corner - body.feet;
  way.y = 0;
  if (glm::length(way) < 1e-3f) way = goal - body.feet;
  way.y = 0;
  way = glm::length(way) > 1e-4f ? glm::normalize(way) : Vec3(0, 0, 1);

  // A closed leaf in the way is tapped, not walked into.
  const Vec3 eye = body.feet + Vec3(0, kDoorEyeHeight, 0);
  const platform::RayHit hit = scene.physics().raycast(eye, way, kDoorLook, platform::kSightMask);
  if (hit && hit.distance < kDoorReach && hit.object->name() == "door" && closed(*hit.object)) {
    stand(in, fingers);
    step.door = DoorAhead{hit.object->serial(), hit.point};
    return step;
  }

  if (now - progress_since_ > kHeadwayTime) {
    if (ground_distance(body.feet, progress_from_) < kHeadway) {
      ++stalls_;
      sidestep_ = -sidestep_;
      sidestep_until_ = now + kBackOff + kSidestep;
      search(scene, body.feet, now);
    } else {
      stalls_ = 0;
    }
    progress_from_ = body.feet;
    progress_since_ = now;
  }
  step.stuck = stalls_ >= kStallsToGiveUp;

  // The stick is pushed in the body's own frame; the view turns after the way.
  const float yaw = glm::radians(body.yaw);
  const Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
  const Vec3 right(std::cos(yaw), 0, -std::sin(yaw));
  Vec2 axes(glm::dot(way, right), glm::dot(way, forward));
  // A stalled body first backs off the edge it caught on, then goes round it.
  if (now < sidestep_until_ - kSidestep) axes = -axes;
  else if (now < sidestep_until_) axes = glm::normalize(axes + Vec2(-axes.y, axes.x) * sidestep_);
  const float slow = std::clamp(ground_distance(body.feet, goal) / 0.8f, 0.4f, 1.0f);
  fingers.stick(in, axes * slow);
  face(in, fingers, body, yaw_towards(body.feet, body.feet + way), 0, dt);
  return step;
}

}  // namespace bot
