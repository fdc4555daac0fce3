#pragma once
// The Bullet collision world behind PhysicsWorld, shared by the colliders and
// the character controller.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/core/transform.h"
#include "platform/physics/collision_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ray_tree.h"
#include "platform/physics/sweep_memo.h"
#include "platform/physics/trigger_tracker.h"
#include "platform/physics/trigger_zones.h"

namespace platform {

/// The Bullet world with every collider's body, live or not.
class CollisionSpace {
 public:
  CollisionSpace();
  ~CollisionSpace();

  /// Creates the body of a newly attached collider and puts it in the world if live.
  void attach(Collider& c);
  /// Takes a collider out for good; no callbacks.
  void detach(Collider& c);
  /// Puts a collider in the world or takes it out (with leave callbacks) to match its activity.
  void refresh_activity(Collider& c);
  /// The collider's size or kind changed: rebuild its shape and meet triggers anew.
  void rebuild(Collider& c);

  /// Pushes the poses of bodies whose transforms moved.
  void sync();
  /// Pushes one body's pose now.
  void push_pose(CollisionBody& b);

  /// The pairs of a trigger and a moving body that overlap now.
  const std::vector<ColliderPair>& trigger_overlaps();
  /// The nearest hit of a ray, filtered by layer mask and, if given, to solids only; colliders containing the origin are passed.
  RayHit ray(Vec3 origin, Vec3 direction, float length, int layer_mask, const SolidFilter* solids);
  /// Sweeps a convex shape between two points, stopping at solids only; hits the shape moves away from are passed.
  SweepHit sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const SolidFilter& filter);

  // Pairs are only tested one at a time (contactPairTest), so small pools do;
  // Bullet's default ones take about 4 MB a world, and two worlds meet in a scene change.
  static btDefaultCollisionConstructionInfo small_pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
  }
  btDefaultCollisionConfiguration config{small_pools()};
  btCollisionDispatcher dispatcher{&config};
  btNullPairCache pairs;  // overlaps are asked for explicitly, never cached
  btDbvtBroadphase broadphase{&pairs};
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<CollisionBody>> bodies;  // every attached collider
  /// A body in the world, with what sync compares, kept together so that a sync scans one array.
  struct Live {
    CollisionBody* body;
    const Transform* transform;
    unsigned revision;  // of the pushed pose
  };
  std::vector<Live> live;
  unsigned long synced_at = 0;  // Transform::changes() at the last sync
  std::vector<CollisionBody*> fresh;                   // entered the world since the last step
  RayTree rays;
  std::vector<Met> ray_met;  // scratch of ray casts
  SweepMemo sweeps;
  std::vector<const CollisionBody*> sweep_offered;  // scratch of sweeps
  TriggerZones zones{world};
  TriggerTracker triggers;

 private:
  void enter_world(CollisionBody& b);
  void leave_world(CollisionBody& b);
  void update_moving(CollisionBody& b);
};

struct PhysicsWorld::Impl : CollisionSpace {};

}  // namespace platform
