#pragma once
// The last character sweep, kept with what it met: a character standing still asks the very same sweep
// every frame (its feet pressed to the floor), and Bullet's walk and exact tests are most of its frame.
// The answer is given again only while the sweep would find it again: nothing it could meet has moved,
// come or gone, and Bullet's walk would offer the bodies it offered in the same order (that order decides
// which of two hits at the very same fraction is taken).
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/core/math.h"

namespace platform {

class Object;
struct CollisionBody;

/// What a sweep or probe may stop at.
struct SolidFilter {
  const Object* ignore = nullptr;  ///< Colliders of this object are passed through.
};

/// The first solid surface a swept capsule meets.
struct SweepHit {
  bool hit = false;
  float fraction = 1;  ///< Of the sweep's length.
  Vec3 point{0};
  Vec3 normal{0};
};

/// One sweep's answer, for as long as it holds.
class SweepMemo {
 public:
  /// The last answer, if the same sweep asked now would give it.
  const SweepHit* recall(const btConvexShape& shape, Vec3 from, Vec3 to, const SolidFilter& filter) const;
  /// Keeps a sweep's answer; `offered` are the solid bodies Bullet's walk offered it, in its order.
  void remember(const btConvexShape& shape, Vec3 from, Vec3 to, const SolidFilter& filter, const SweepHit& hit,
                std::vector<const CollisionBody*>& offered);
  /// A body in the world moved: its broadphase box was `was` and is now the body's.
  void moved(const CollisionBody& b, const btVector3& was_min, const btVector3& was_max);
  /// A body came into the world, left it or changed its shape.
  void forget() { kept_ = false; }

 private:
  bool meets(const btVector3& lo, const btVector3& hi) const;

  bool kept_ = false;
  const btConvexShape* shape_ = nullptr;
  Vec3 from_{0}, to_{0};
  const Object* ignore_ = nullptr;
  SweepHit hit_;
  btVector3 reach_min_, reach_max_;  // what the swept shape can touch, with room to spare
  std::vector<const CollisionBody*> offered_;
};

}  // namespace platform
