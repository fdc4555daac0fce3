#include "platform/physics/sure_contact.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collision_body.h"

namespace platform {

namespace {
// Overlaps this deep at least are sure; two capsules apart by this much more than the test's threshold too.
constexpr btScalar kSureDepth = 1e-3f;
constexpr btScalar kSureGap = 0.03f;
// Steps of the search for the point of a capsule's axis nearest a box; each keeps two thirds of the span.
constexpr int kAxisSearchSteps = 24;

struct Segment {
  btVector3 a, b;  // the ends of a capsule's axis
};

Segment axis_of(const CollisionBody& c) {
  const btTransform& pose = c.object.getWorldTransform();
  const btVector3 half = pose.getBasis().getColumn(1) * (c.size.half_height - c.size.radius);
  return {pose.getOrigin() + half, pose.getOrigin() - half};
}

btScalar distance_to_box(const btVector3& p, const btVector3& half) {
  btScalar out = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar past = std::max(std::abs(p[i]) - half[i], btScalar(0));
    out += past * past;
  }
  return std::sqrt(out);
}

// Bullet's box is its core (the extents less the margin) rounded by the margin. The axis point found by the
// search is a real point of the axis, so its distance is never less than the true nearest one: an overlap it
// shows is an overlap.
bool capsule_in_box(const CollisionBody& capsule, const CollisionBody& box) {
  const btTransform to_box = box.object.getWorldTransform().inverse();
  const Segment s = axis_of(capsule);
  const btVector3 a = to_box(s.a), d = to_box(s.b) - a;
  const btScalar margin = box.shape->getMargin();
  const btVector3 core = to_bt(box.size.half_extents) - btVector3(margin, margin, margin);
  btScalar lo = 0, hi = 1;
  for (int i = 0; i < kAxisSearchSteps; ++i) {
    const btScalar m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (distance_to_box(a + d * m1, core) < distance_to_box(a + d * m2, core)) hi = m2;
    else lo = m1;
  }
  return distance_to_box(a + d * ((lo + hi) / 2), core) < capsule.size.radius + margin - kSureDepth;
}

// The distance between two segments (Ericson, Real-Time Collision Detection, 5.1.9).
btScalar segment_distance(const Segment& p, const Segment& q) {
  const btVector3 d1 = p.b - p.a, d2 = q.b - q.a, r = p.a - q.a;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length();
  if (a <= SIMD_EPSILON) {
    t = std::clamp(f / e, btScalar(0), btScalar(1));
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = std::clamp(-c / a, btScalar(0), btScalar(1));
    } else {
      const btScalar b = d1.dot(d2), denom = a * e - b * b;
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
      }
    }
  }
  return ((p.a + d1 * s) - (q.a + d2 * t)).length();
}
}  // namespace

namespace {
class Touching : public btCollisionWorld::ContactResultCallback {
 public:
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    touching = true;
    return 0;
  }
  bool touching = false;
};
}  // namespace

bool contact_test(btCollisionWorld& world, const CollisionBody& a, const CollisionBody& b) {
  Touching touch;
  // Bullet takes the objects as mutable but only reads them here.
  world.contactPairTest(const_cast<btCollisionObject*>(&a.object), const_cast<btCollisionObject*>(&b.object), touch);
  return touch.touching;
}

std::optional<bool> sure_contact(const CollisionBody& a, const CollisionBody& b) {
  using Kind = ShapeSize::Kind;
  const Kind ka = a.size.kind, kb = b.size.kind;
  if (ka == Kind::Capsule && kb == Kind::Capsule) {
    const btScalar gap = segment_distance(axis_of(a), axis_of(b)) - a.size.radius - b.size.radius;
    if (gap < -kSureDepth) return true;
    // The test's threshold is each shape's own: the world's scaled by the shape's bounding radius.
    const btScalar reach = std::max(a.shape->getContactBreakingThreshold(gContactBreakingThreshold),
                                    b.shape->getContactBreakingThreshold(gContactBreakingThreshold));
    if (gap > reach + kSureGap) return false;
    return std::nullopt;
  }
  if (ka == Kind::Capsule && kb == Kind::Box && capsule_in_box(a, b)) return true;
  if (ka == Kind::Box && kb == Kind::Capsule && capsule_in_box(b, a)) return true;
  return std::nullopt;
}

}  // namespace platform
