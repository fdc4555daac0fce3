#pragma once
// The Bullet side of one collider: its shape, its collision object, and the
// cached state that tells when the pose must be pushed again.
#include <memory>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/core/math.h"

namespace platform {

class Collider;

/// Shape dimensions of a collider after its object's scale.
struct ShapeSize {
  enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
  Vec3 half_extents{0.5f};  ///< Box only.
  float radius = 0.5f;      ///< Sphere and capsule.
  float half_height = 1;    ///< Capsule only: half the total height, caps included.
};

/// A collider's shape size under a lossy scale (capsules stay upright: radius by x and z, height by y).
ShapeSize scaled_size(const Collider& c, Vec3 lossy_scale);

/// A collider's collision object in the Bullet world.
struct CollisionBody {
  explicit CollisionBody(Collider& c) : collider(&c) {}
  Collider* collider;
  std::unique_ptr<btConvexShape> shape;
  btCollisionObject object;
  ShapeSize size;
  Vec3 scale{0};                 // the lossy scale the shape was built for
  bool moving = false;           // meets triggers (character, agent or kinematic)
  bool upright = false;          // a character: its capsule stands upright whatever its object's rotation
  btDbvtNode* zone = nullptr;    // its leaf among the trigger zones; null when it takes no part in them
  bool zone_moved = false;       // its trigger pairs are tested again at the next step
  btTransform zone_pose;         // the pose its trigger pairs were last tested at
  int ray_fixed = -1;            // its slot in the ray casts' fixed tree, or -1
  int ray_moving = -1;           // its slot among the ray casts' moving boxes, or -1
  bool ray_moved = false;        // moved since it came into the world
  int slot = -1;                 // index in the world's list of bodies
  int active_slot = -1;          // index in the world's list of live bodies; -1 when out of the world

  bool in_world() const { return active_slot >= 0; }
  /// Builds the Bullet shape for a size.
  void build_shape(const ShapeSize& s);
  /// The point lies inside the shape at its current pose.
  bool contains(const btVector3& world_point) const;
  /// Where a ray from outside the shape first meets it, within max_t along a unit direction.
  bool ray_entry(const btVector3& origin, const btVector3& unit_dir, float max_t, float& t, btVector3& normal) const;
};

inline btVector3 to_bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 to_vec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline CollisionBody* body_of(const btCollisionObject* o) { return static_cast<CollisionBody*>(o->getUserPointer()); }

}  // namespace platform
