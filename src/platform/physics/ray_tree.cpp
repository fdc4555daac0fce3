#include "platform/physics/ray_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/collision_body.h"

namespace platform {

namespace {
// A box reaches this far past its shape's bounds, so that the ray enters it well before the shape, however
// the two are rounded: a collider met at the nearest distance so far is never left unopened.
constexpr btScalar kRim = 0.01f;
// A box that moves is kept this much larger, and put back into the tree only once the shape leaves it.
constexpr btScalar kMoveRoom = 0.5f;
// Below this many leaves a part of the tree is built bottom-up (btDbvt's cost grows fast with it).
constexpr int kBottomUpLeaves = 8;

btDbvtVolume box_of(const CollisionBody& b) {
  btVector3 lo, hi;
  b.object.getCollisionShape()->getAabb(b.object.getWorldTransform(), lo, hi);
  const btVector3 rim(kRim, kRim, kRim);
  return btDbvtVolume::FromMM(lo - rim, hi + rim);
}

const btDbvtProxy& proxy_of(const CollisionBody& b) {
  return *static_cast<const btDbvtProxy*>(b.object.getBroadphaseHandle());
}

int depth_of(const btDbvtNode* n) {
  int depth = 0;
  for (; n->parent; n = n->parent) ++depth;
  return depth;
}
}  // namespace

bool broadphase_walks_first(const CollisionBody& a, const CollisionBody& b) {
  const btDbvtProxy &pa = proxy_of(a), &pb = proxy_of(b);
  // The moving set (m_sets[0]) is walked before the fixed one.
  const bool fixed_a = pa.stage == btDbvtBroadphase::STAGECOUNT, fixed_b = pb.stage == btDbvtBroadphase::STAGECOUNT;
  if (fixed_a != fixed_b) return fixed_b;
  const btDbvtNode* x = pa.leaf;
  const btDbvtNode* y = pb.leaf;
  if (x == y) return false;
  int dx = depth_of(x), dy = depth_of(y);
  for (; dx > dy; --dx) x = x->parent;
  for (; dy > dx; --dy) y = y->parent;
  while (x->parent != y->parent) {
    x = x->parent;
    y = y->parent;
  }
  // The walk pushes childs[0], then childs[1], and pops childs[1] first.
  return x == x->parent->childs[1];
}

void RayTree::insert(CollisionBody& b) {
  b.ray_leaf = tree_.insert(box_of(b), &b);
  ++leaves_;
  ++depth_;
  ++unbalanced_;
}

void RayTree::remove(CollisionBody& b) {
  tree_.remove(b.ray_leaf);
  b.ray_leaf = nullptr;
  --leaves_;
  ++unbalanced_;
}

void RayTree::moved(CollisionBody& b) {
  btDbvtVolume box = box_of(b);
  if (tree_.update(b.ray_leaf, box, kMoveRoom)) ++depth_;
}

void RayTree::balance() {
  tree_.optimizeTopDown(kBottomUpLeaves);
  unbalanced_ = 0;
  depth_ = btDbvt::maxdepth(tree_.m_root);
}

void RayTree::measure_depth() {
  depth_ = btDbvt::maxdepth(tree_.m_root);
  if (depth_ > kMaxDepth) balance();
}

}  // namespace platform
