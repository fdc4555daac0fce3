#include "platform/physics/sweep_memo.h"

#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_body.h"
#include "platform/physics/ray_tree.h"

namespace platform {

namespace {
// The swept shape's boxes are widened by this much: a body moving anywhere near is taken to matter.
constexpr btScalar kSpare = 0.05f;
}  // namespace

const SweepHit* SweepMemo::recall(const btConvexShape& shape, Vec3 from, Vec3 to, const SolidFilter& filter) const {
  if (!kept_ || &shape != shape_ || from != from_ || to != to_ || filter.ignore != ignore_) return nullptr;
  for (std::size_t i = 1; i < offered_.size(); ++i)
    if (!broadphase_walks_first(*offered_[i - 1], *offered_[i])) return nullptr;
  return &hit_;
}

void SweepMemo::remember(const btConvexShape& shape, Vec3 from, Vec3 to, const SolidFilter& filter,
                         const SweepHit& hit, std::vector<const CollisionBody*>& offered) {
  // A hit at the very start ends Bullet's walk, so the bodies it would have offered next are not known.
  kept_ = !(hit.hit && hit.fraction == 0);
  if (!kept_) return;
  shape_ = &shape;
  from_ = from;
  to_ = to;
  ignore_ = filter.ignore;
  hit_ = hit;
  offered_.swap(offered);
  const btQuaternion upright(0, 0, 0, 1);
  btVector3 lo, hi, lo2, hi2;
  shape.getAabb(btTransform(upright, to_bt(from)), lo, hi);
  shape.getAabb(btTransform(upright, to_bt(to)), lo2, hi2);
  lo.setMin(lo2);
  hi.setMax(hi2);
  const btVector3 spare(kSpare, kSpare, kSpare);
  reach_min_ = lo - spare;
  reach_max_ = hi + spare;
}

void SweepMemo::moved(const CollisionBody& b, const btVector3& was_min, const btVector3& was_max) {
  if (!kept_ || b.collider->is_trigger() || &b.collider->object() == ignore_) return;
  const btBroadphaseProxy& now = *b.object.getBroadphaseHandle();
  if (meets(was_min, was_max) || meets(now.m_aabbMin, now.m_aabbMax)) kept_ = false;
}

bool SweepMemo::meets(const btVector3& lo, const btVector3& hi) const {
  return TestAabbAgainstAabb2(lo, hi, reach_min_, reach_max_);
}

}  // namespace platform
