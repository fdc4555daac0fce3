#pragma once
// A ray cast as it was found by walking Bullet's broadphase trees (btDbvt::rayTestInternal's order: each of
// the broadphase's sets in turn, childs[1] before childs[0]), opening no box that begins past the nearest hit
// so far. The game's ray casts must report the very collider this walk reports, ties at one distance included.
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_body.h"

namespace test_support {

inline const platform::Collider* broadphase_ray(const platform::Scene& scene, platform::Vec3 origin, platform::Vec3 direction,
                                                float length, int mask) {
  // The roots of the two sets, found from any leaf of each.
  const btDbvtNode* roots[2] = {nullptr, nullptr};
  for (const auto& o : scene.objects())
    for (const platform::Collider* c : o->get_all<platform::Collider>()) {
      const auto* body = static_cast<const platform::CollisionBody*>(c->body());
      const auto* proxy = body ? static_cast<const btDbvtProxy*>(body->object.getBroadphaseHandle()) : nullptr;
      if (!proxy) continue;
      const btDbvtNode* n = proxy->leaf;
      while (n->parent) n = n->parent;
      roots[proxy->stage == btDbvtBroadphase::STAGECOUNT ? 1 : 0] = n;
    }
  // Normalised as the world does it, to the bit.
  const btVector3 from = platform::to_bt(origin), dir = platform::to_bt(direction / glm::length(direction));
  btVector3 inverse;
  unsigned signs[3];
  for (int i = 0; i < 3; ++i) {
    inverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    signs[i] = inverse[i] < 0;
  }
  float nearest = length;
  const platform::Collider* found = nullptr;
  for (const btDbvtNode* root : roots) {
    if (!root) continue;
    std::vector<const btDbvtNode*> stack{root};
    while (!stack.empty()) {
      const btDbvtNode* node = stack.back();
      stack.pop_back();
      const btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
      btScalar entry = 1;
      if (!btRayAabb2(from, inverse, signs, bounds, entry, 0, nearest)) continue;
      if (node->isinternal()) {
        stack.push_back(node->childs[0]);
        stack.push_back(node->childs[1]);
        continue;
      }
      const auto& b = *platform::body_of(
          static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(node->data)->m_clientObject));
      if (!(static_cast<unsigned>(mask) & (1u << b.collider->object().layer()))) continue;
      float t;
      btVector3 n;
      if (!b.contains(from) && b.ray_entry(from, dir, nearest, t, n) && t < nearest) {
        nearest = t;
        found = b.collider;
      }
    }
  }
  return found;
}

}  // namespace test_support
