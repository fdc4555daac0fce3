#pragma once
// The bodies that can take part in a trigger overlap (triggers, and the bodies that
// meet them), in a bounding-volume tree of their own, beside the overlaps found
// at the last step. A step tests only the pairs in which a body moved, so zones
// that nothing crosses cost nothing, and the walls are never looked at.
#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/trigger_tracker.h"

namespace platform {

struct CollisionBody;

/// Trigger overlaps kept from step to step, tested again only where something moved.
class TriggerZones {
 public:
  explicit TriggerZones(btCollisionWorld& world) : world_(world) {}
  TriggerZones(const TriggerZones&) = delete;
  TriggerZones& operator=(const TriggerZones&) = delete;

  /// Takes a body in or out to match whether it is in the world and is a trigger or meets them.
  void refresh(CollisionBody& b);
  /// The body's pose was pushed: if its place changed, its pairs are tested again at the next step.
  void moved(CollisionBody& b);
  /// The body changed in a way its place does not show (it became a trigger): test its pairs again.
  void retest(CollisionBody& b);
  /// The pairs of a trigger and a body that meets it that overlap now, sorted.
  const std::vector<ColliderPair>& overlaps();

 private:
  void insert(CollisionBody& b);
  void remove(CollisionBody& b);
  void mark(CollisionBody& b);
  void test_around(CollisionBody& b);
  /// Bullet's contact test of the pair, unless its answer is sure without it.
  bool touching(CollisionBody& mover, CollisionBody& zone);

  btCollisionWorld& world_;
  btDbvt tree_;
  std::vector<CollisionBody*> moved_;  // in the tree, moved since the last step
  std::vector<ColliderPair> overlaps_;  // as found at the last step
  std::vector<CollisionBody*> near_;    // scratch: the tree's answer to one query
};

}  // namespace platform
