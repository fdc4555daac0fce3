#pragma once
// Bullet's contact test (btCollisionWorld::contactPairTest) is what decides whether a body is in a trigger;
// it runs GJK and, for shapes that overlap, EPA, thousands of instructions a pair. Where the answer is sure
// from the shapes alone it need not run: it finds every pair whose shapes overlap, and two capsules only
// while they are apart by less than its contact threshold.
#include <optional>

#include <btBulletCollisionCommon.h>

namespace platform {

struct CollisionBody;

/// Bullet's contact test of the pair: whether it found them touching.
bool contact_test(btCollisionWorld& world, const CollisionBody& a, const CollisionBody& b);

/// What Bullet's contact test would say of the two bodies, when that is sure without it; nothing otherwise.
std::optional<bool> sure_contact(const CollisionBody& a, const CollisionBody& b);

}  // namespace platform
