#include "platform/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/shape_values.h"

namespace platform {

namespace {
constexpr float kSkin = 0.01f;         // gap kept between the capsule and what it touches
constexpr float kGroundProbe = 0.05f;  // ground this close below the capsule holds it
constexpr int kSlides = 4;             // surfaces one sweep may slide along

/// Move-and-slide of an upright capsule: step up, slide sideways, come down.
class CapsuleMover {
 public:
  CapsuleMover(CollisionSpace& space, const btConvexShape& shape, float bottom, const Object& self, float floor_ny)
      : space_(space), shape_(shape), bottom_(bottom), filter_{&self}, floor_ny_(floor_ny) {}

  /// Where the capsule centre ends after a motion; sets grounded when it ends on walkable ground.
  Vec3 move(Vec3 start, Vec3 motion, float step_offset, bool& grounded) {
    const Vec3 horizontal(motion.x, 0, motion.z);
    const float rise = std::max(motion.y, 0.0f), fall = std::max(-motion.y, 0.0f);
    const bool walking = glm::length(horizontal) > 1e-6f;
    highest_step_ = start.y - bottom_ + step_offset + kSkin;
    Vec3 pos = start;
    float step_back = walk(pos, horizontal, walking ? step_offset : 0, rise);
    if (walking && step_offset > 0 && blocked(start, pos, horizontal)) {
      // Lifted, the head may meet a lintel or beam the body passes under. The lift is kept only
      // where it got further: a step climbed.
      Vec3 flat = start;
      const float flat_back = walk(flat, horizontal, 0, rise);
      if (progress(start, flat, horizontal) >= progress(start, pos, horizontal) - kSkin) {
        pos = flat;
        step_back = flat_back;
      }
    }
    SweepHit below = look_down(pos, step_back + fall);
    if (step_back > 0 && below.hit && below.fraction * (step_back + fall + kGroundProbe) <= step_back + kSkin &&
        !is_floor(below, pos)) {
      // The lift carried the capsule onto an edge it cannot stand on: walk again without it.
      pos = start;
      step_back = walk(pos, horizontal, 0, rise);
      below = look_down(pos, fall);
    }
    grounded = settle(pos, step_back + fall, below);
    return pos;
  }

 private:
  /// Goes straight until something blocks, stopping a skin short; returns the distance gone.
  float advance(Vec3& pos, Vec3 delta, SweepHit& hit) {
    const float len = glm::length(delta);
    hit = {};
    if (len < 1e-6f) return 0;
    hit = space_.sweep(shape_, pos, pos + delta, filter_);
    if (!hit.hit) {
      pos += delta;
      return len;
    }
    const float gone = std::max(hit.fraction * len - kSkin, 0.0f);
    pos += delta * (gone / len);
    return gone;
  }

  /// Moves along delta, sliding along what it meets. On sideways moves, surfaces too steep to
  /// walk act as walls so that the capsule cannot creep up them.
  void slide(Vec3& pos, Vec3 delta, bool sideways) {
    const Vec3 wanted = delta;
    for (int i = 0; i < kSlides; ++i) {
      const float len = glm::length(delta);
      if (len < 1e-5f) return;
      SweepHit hit;
      const float gone = advance(pos, delta, hit);
      if (!hit.hit) return;
      Vec3 n = hit.normal;
      if (sideways && n.y < floor_ny_) {
        n.y = 0;
        if (glm::length(n) < 1e-3f) return;
        n = glm::normalize(n);
      }
      const Vec3 rest = delta * (1 - gone / len);
      delta = rest - n * glm::dot(rest, n);
      if (glm::dot(delta, wanted) <= 0) return;  // a corner: sliding on would turn back
    }
  }

  /// Rises by lift + rise and slides sideways; returns the lift still to be taken back.
  float walk(Vec3& pos, Vec3 horizontal, float lift, float rise) {
    SweepHit hit;
    const float lifted = advance(pos, {0, lift + rise, 0}, hit);
    slide(pos, horizontal, true);
    return std::max(lifted - rise, 0.0f);
  }

  /// How far the walk went along the wanted direction.
  static float progress(Vec3 start, Vec3 end, Vec3 horizontal) {
    return glm::dot(Vec3(end.x - start.x, 0, end.z - start.z), glm::normalize(horizontal));
  }
  /// The walk fell short of the wanted motion.
  static bool blocked(Vec3 start, Vec3 end, Vec3 horizontal) {
    return progress(start, end, horizontal) < glm::length(horizontal) - kSkin;
  }

  /// What lies below within drop, and a little further.
  SweepHit look_down(Vec3 pos, float drop) const {
    return space_.sweep(shape_, pos, pos - Vec3(0, drop + kGroundProbe, 0), filter_);
  }

  /// Comes down by drop onto what look_down found, settling on ground found a little further;
  /// true when on walkable ground.
  bool settle(Vec3& pos, float drop, const SweepHit& hit) {
    if (!hit.hit) {
      pos.y -= drop;
      return false;
    }
    const float to_contact = std::max(hit.fraction * (drop + kGroundProbe) - kSkin, 0.0f);
    if (is_floor(hit, pos)) {
      pos.y -= to_contact;
      return true;
    }
    // Too steep to stand on: slide the rest of the fall along it.
    const float gone = std::min(to_contact, drop);
    pos.y -= gone;
    const Vec3 rest(0, gone - drop, 0);
    slide(pos, rest - hit.normal * glm::dot(rest, hit.normal), false);
    return false;
  }

  /// A capsule resting on an edge gets a tilted normal: the surface just past the contact decides,
  /// if the edge is one the capsule could step onto.
  bool is_floor(const SweepHit& hit, Vec3 centre) const {
    if (hit.normal.y >= floor_ny_) return true;
    if (hit.point.y > highest_step_) return false;
    Vec3 outward(hit.point.x - centre.x, 0, hit.point.z - centre.z);
    if (glm::length(outward) > 1e-6f) outward = glm::normalize(outward) * 0.01f;
    const RayHit below = space_.ray(hit.point + outward + Vec3(0, 0.05f, 0), {0, -1, 0}, 0.1f, -1, &filter_);
    return below && below.normal.y >= floor_ny_;
  }

  CollisionSpace& space_;
  const btConvexShape& shape_;
  float bottom_;  // from the centre down to the lowest point of the capsule
  SolidFilter filter_;
  float floor_ny_;
  float highest_step_ = 0;  // the highest edge this move may stand on
};
}  // namespace

void CharacterController::move(Vec3 motion) {
  grounded_ = false;
  auto* b = static_cast<CollisionBody*>(body());
  if (!b || !b->in_world() || !std::isfinite(motion.x + motion.y + motion.z)) return;
  CollisionSpace& space = *scene().physics().impl_;
  space.sync();
  const Vec3 start = to_vec3(b->object.getWorldTransform().getOrigin());
  CapsuleMover mover(space, *b->shape, b->size.half_height, object(), std::cos(glm::radians(slope_limit_)));
  const Vec3 end = mover.move(start, motion, step_offset_, grounded_);
  transform().set_position(transform().position() + (end - start));
  space.push_pose(*b);
}

void CharacterController::set_height(float h) {
  if (accept_length(*this, "CharacterController", "height", height_, h)) shape_changed();
}

void CharacterController::set_radius(float r) {
  if (accept_length(*this, "CharacterController", "radius", radius_, r)) shape_changed();
}

}  // namespace platform
