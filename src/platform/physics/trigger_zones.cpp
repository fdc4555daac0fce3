#include "platform/physics/trigger_zones.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_body.h"
#include "platform/physics/sure_contact.h"

namespace platform {

namespace {
// Bullet's contact test calls shapes touching a little before they meet, so the bounds decide first, as
// the world's broadphase did: a pair is tested when its boxes come within the world's contact threshold.
btDbvtVolume box_of(const CollisionBody& b, btScalar reach) {
  btVector3 lo, hi;
  b.object.getCollisionShape()->getAabb(b.object.getWorldTransform(), lo, hi);
  const btVector3 r(reach, reach, reach);
  return btDbvtVolume::FromMM(lo - r, hi + r);
}
btDbvtVolume leaf_box(const CollisionBody& b) { return box_of(b, gContactBreakingThreshold); }
btDbvtVolume query_box(const CollisionBody& b) { return box_of(b, 0); }
// A box that moves is kept this much larger in the tree, and put back into it only once its shape leaves
// that room; the pairs are still chosen by the boxes themselves.
constexpr btScalar kMoveRoom = 0.5f;

// A trigger and a body that meets it, on two objects.
bool may_meet(const CollisionBody& a, const CollisionBody& b) {
  if (&a.collider->object() == &b.collider->object()) return false;
  return (a.moving && b.collider->is_trigger()) || (b.moving && a.collider->is_trigger());
}

bool involves(const ColliderPair& p, const CollisionBody& b) {
  return p.first == b.collider || p.second == b.collider;
}

class Gather : public btDbvt::ICollide {
 public:
  explicit Gather(std::vector<CollisionBody*>& out) : out_(out) {}
  void Process(const btDbvtNode* leaf) override { out_.push_back(static_cast<CollisionBody*>(leaf->data)); }

 private:
  std::vector<CollisionBody*>& out_;
};
}  // namespace

void TriggerZones::refresh(CollisionBody& b) {
  const bool wanted = b.in_world() && (b.collider->is_trigger() || b.moving);
  if (wanted && !b.zone) insert(b);
  if (!wanted && b.zone) remove(b);
}

void TriggerZones::insert(CollisionBody& b) {
  b.zone = tree_.insert(leaf_box(b), &b);
  b.zone_pose = b.object.getWorldTransform();
  mark(b);
}

void TriggerZones::remove(CollisionBody& b) {
  std::erase_if(overlaps_, [&](const ColliderPair& p) { return involves(p, b); });
  if (b.zone_moved) std::erase(moved_, &b);
  b.zone_moved = false;
  tree_.remove(b.zone);
  b.zone = nullptr;
}

void TriggerZones::moved(CollisionBody& b) {
  if (!b.zone || b.object.getWorldTransform() == b.zone_pose) return;
  retest(b);
}

void TriggerZones::retest(CollisionBody& b) {
  if (!b.zone) return;
  b.zone_pose = b.object.getWorldTransform();
  btDbvtVolume volume = leaf_box(b);
  tree_.update(b.zone, volume, kMoveRoom);
  mark(b);
}

void TriggerZones::mark(CollisionBody& b) {
  if (b.zone_moved) return;
  b.zone_moved = true;
  moved_.push_back(&b);
}

const std::vector<ColliderPair>& TriggerZones::overlaps() {
  if (moved_.empty()) return overlaps_;
  std::erase_if(overlaps_, [](const ColliderPair& p) {
    return static_cast<CollisionBody*>(p.first->body())->zone_moved ||
           static_cast<CollisionBody*>(p.second->body())->zone_moved;
  });
  for (CollisionBody* b : moved_) test_around(*b);
  for (CollisionBody* b : moved_) b->zone_moved = false;
  moved_.clear();
  std::sort(overlaps_.begin(), overlaps_.end(), made_before);
  return overlaps_;
}

bool TriggerZones::touching(CollisionBody& mover, CollisionBody& zone) {
  if (const std::optional<bool> sure = sure_contact(mover, zone)) return *sure;
  return contact_test(world_, mover, zone);
}

void TriggerZones::test_around(CollisionBody& b) {
  near_.clear();
  Gather gather(near_);
  const btDbvtVolume query = query_box(b);
  tree_.collideTV(tree_.m_root, query, gather);
  for (CollisionBody* o : near_) {
    // Two bodies that both moved: the pair is tested once, from the lower address.
    if (o == &b || (o->zone_moved && o < &b) || !may_meet(b, *o) || !Intersect(leaf_box(*o), query)) continue;
    // The one that meets the trigger goes first, as the contact test has always been asked.
    const bool b_meets = b.moving && o->collider->is_trigger();
    CollisionBody& mover = b_meets ? b : *o;
    CollisionBody& zone = b_meets ? *o : b;
    if (touching(mover, zone)) overlaps_.push_back(ordered_pair(b.collider, o->collider));
  }
}

}  // namespace platform
