#pragma once
#include "platform/physics/collider.h"

namespace platform {

/// A walking capsule moved by code: slides along walls and floors, climbs
/// steps up to step_offset and slopes up to slope_limit. It counts as a moving
/// body for triggers.
class CharacterController : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Capsule; }

  /// Moves by a world-space motion with collision; the object ends where the capsule stopped.
  void move(Vec3 motion);
  /// The last move ended standing on ground.
  bool is_grounded() const { return grounded_; }

  float height() const { return height_; }
  void set_height(float h);
  float radius() const { return radius_; }
  void set_radius(float r);
  float step_offset() const { return step_offset_; }
  void set_step_offset(float s) { step_offset_ = s; }
  /// Steepest walkable slope, degrees.
  float slope_limit() const { return slope_limit_; }
  void set_slope_limit(float degrees) { slope_limit_ = degrees; }

 private:
  float height_ = 2.0f;
  float radius_ = 0.4f;
  float step_offset_ = 0.3f;
  float slope_limit_ = 45.0f;
  bool grounded_ = false;
};

}  // namespace platform
