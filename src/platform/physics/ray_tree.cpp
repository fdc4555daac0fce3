#include "platform/physics/ray_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/collision_body.h"

namespace platform {

namespace {
// A box reaches this far past its shape's bounds, so that the ray enters it well before the shape, however
// the two are rounded: a collider met at the nearest distance so far is never left unopened.
constexpr btScalar kRim = 0.01f;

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
  const btDbvtVolume box = box_of(b);
  moving_.add(b, box.Mins(), box.Maxs());
  b.ray_moved = false;
  ++bodies_;
  ++changes_;
}

void RayTree::remove(CollisionBody& b) {
  if (b.ray_fixed >= 0)
    fixed_.remove(b);
  else
    moving_.remove(b);
  --bodies_;
  ++changes_;
}

void RayTree::moved(CollisionBody& b) {
  const btDbvtVolume box = box_of(b);
  b.ray_moved = true;
  if (b.ray_fixed < 0) {
    moving_.moved(b, box.Mins(), box.Maxs());
    return;
  }
  fixed_.remove(b);
  moving_.add(b, box.Mins(), box.Maxs());
  ++changes_;
}

void RayTree::settle() {
  std::vector<CollisionBody*> still;
  fixed_.gather(still);
  std::vector<CollisionBody*> newcomers;
  for (CollisionBody* b : moving_.bodies())
    if (!b->ray_moved) newcomers.push_back(b);
  for (CollisionBody* b : newcomers) {
    moving_.remove(*b);
    still.push_back(b);
  }
  std::vector<FixedTree::Leaf> leaves;
  leaves.reserve(still.size());
  for (CollisionBody* b : still) {
    const btDbvtVolume box = box_of(*b);
    leaves.push_back({box.Mins(), box.Maxs(), b});
  }
  fixed_.build(leaves);
  changes_ = 0;
}

}  // namespace platform
