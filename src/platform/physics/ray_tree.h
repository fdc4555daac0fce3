#pragma once
// The bodies in the world in a bounding-volume tree kept for ray casts, balanced once loads have filled it.
// Bullet's broadphase tree is never rebalanced (nothing calls its upkeep), and a sight ray walked through it
// opens most of the house. Its order still decides which of two colliders met at the very same distance a ray
// reports, so that order is kept as the tie-break (broadphase_walks_first).
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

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

  /// Calls meet(body) for each body whose box the ray from `origin` meets before meet.nearest, nearer boxes
  /// first; meet.nearest may shrink as it goes. `inverse` and `signs` are the ray direction's, as btRayAabb2
  /// takes them.
  template <class Meet>
  void walk(const btVector3& origin, const btVector3& inverse, const unsigned signs[3], Meet& meet) {
    if (unbalanced_ * 4 > leaves_) balance();
    if (depth_ > kMaxDepth) measure_depth();
    if (!tree_.m_root) return;
    btScalar entry = 0;
    if (!enters(*tree_.m_root, origin, inverse, signs, meet.nearest, entry)) return;
    // A stack in a local array: kept in a member, every push and pop went through memory the meetings might
    // have written, at twice the walk's cost. It never holds more than the tree's depth and one.
    Open stack[kMaxDepth + 1];
    std::size_t top = 0;
    stack[top++] = {tree_.m_root, entry};
    while (top) {
      const Open open = stack[--top];
      if (open.entry >= meet.nearest) continue;  // something nearer was met since it was pushed
      if (open.node->isleaf()) {
        meet(*static_cast<CollisionBody*>(open.node->data));
        continue;
      }
      Open a{open.node->childs[0], 0}, b{open.node->childs[1], 0};
      const bool a_in = enters(*a.node, origin, inverse, signs, meet.nearest, a.entry);
      const bool b_in = enters(*b.node, origin, inverse, signs, meet.nearest, b.entry);
      if (a_in && b_in) {
        if (a.entry < b.entry) std::swap(a, b);
        stack[top++] = a;  // the nearer one on top
        stack[top++] = b;
      } else if (a_in || b_in) {
        stack[top++] = a_in ? a : b;
      }
    }
  }

 private:
  struct Open {
    const btDbvtNode* node;
    btScalar entry;  // where the ray enters its box
  };
  static bool enters(const btDbvtNode& n, const btVector3& origin, const btVector3& inverse, const unsigned signs[3],
                     btScalar nearest, btScalar& entry) {
    const btVector3 bounds[2] = {n.volume.Mins(), n.volume.Maxs()};
    return btRayAabb2(origin, inverse, signs, bounds, entry, 0, nearest);
  }
  void balance();
  /// Finds the tree's depth; balances it if that is over kMaxDepth.
  void measure_depth();

  btDbvt tree_;
  int leaves_ = 0;
  int unbalanced_ = 0;  // leaves put in or taken out since the tree was last balanced
  int depth_ = 0;       // at least the tree's depth: a leaf put in deepens it by one at most
  // Deeper than this, the tree is balanced again (a balanced one of a million leaves is about 30 deep).
  static constexpr int kMaxDepth = 100;
};

}  // namespace platform
