#pragma once
// The bodies in the world, kept for ray casts: those standing still in a tree built for rays (FixedTree), built
// again once loads and changes have made enough of them new, and those that move as a list of boxes. Bullet's
// broadphase tree is never rebalanced (nothing calls its upkeep), and a sight ray walked through it opens most
// of the house. Its order still decides which of two colliders met at the very same distance a ray reports,
// so that order is kept as the tie-break (broadphase_walks_first).
#include <btBulletCollisionCommon.h>

#include "platform/physics/fixed_tree.h"
#include "platform/physics/four_boxes.h"
#include "platform/physics/moving_boxes.h"

namespace platform {

struct CollisionBody;

/// A collider a ray meets: where (t) and the normal there, and its gate: the later of t and where the ray
/// enters its box in Bullet's broadphase.
struct Met {
  const CollisionBody* body;
  float t;
  btVector3 normal;
  float gate;
};

/// Bullet's broadphase walk along a ray (btDbvt::rayTestInternal over each of its trees in turn) meets `a`
/// before `b`. Both must be in the same world.
bool broadphase_walks_first(const CollisionBody& a, const CollisionBody& b);

/// The live bodies, by their boxes, for finding what a ray meets nearest first.
class RayTree {
 public:
  RayTree() = default;
  RayTree(const RayTree&) = delete;
  RayTree& operator=(const RayTree&) = delete;

  void insert(CollisionBody& b);
  void remove(CollisionBody& b);
  /// The body's pose or shape changed.
  void moved(CollisionBody& b);

  /// Calls meet(body) for each body whose box the ray from `origin` meets before meet.nearest, the fixed
  /// tree's nearer boxes first; meet.nearest may shrink as it goes. `inverse` is the ray direction's, as
  /// btRayAabb2 takes it.
  template <class Meet>
  void walk(const btVector3& origin, const btVector3& inverse, Meet& meet) {
    if (changes_ * 4 > bodies_) settle();
    const FourBoxes::Ray ray(origin, inverse);
    // The walls first: a sight ray mostly ends at one, and then only the moving boxes before it are opened.
    fixed_.walk(ray, meet);
    moving_.walk(ray, meet);
  }

 private:
  /// Builds the fixed tree again over the bodies that have not moved since they came in.
  void settle();

  FixedTree fixed_;
  MovingBoxes moving_;  // bodies that moved since they came in, and those come in since the fixed tree was built
  int bodies_ = 0;
  int changes_ = 0;  // bodies put in, taken out or moved out of the fixed tree since it was built
};

}  // namespace platform
