#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/core/object.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world_impl.h"

namespace platform {

namespace {
// Sweep hits the shape moves away from, or slides along, are resting contacts.
constexpr float kRestingDot = -1e-3f;

bool meets_triggers(const Collider& c) {
  return c.kinematic() || dynamic_cast<const CharacterController*>(&c) || c.object().get<NavAgent>();
}

bool passes(const CollisionBody& b, const SolidFilter& f) {
  return !b.collider->is_trigger() && &b.collider->object() != f.ignore;
}

// Finds the collider a ray reported when it walked Bullet's broadphase trees (depth first in their order,
// opening no box that begins past the nearest hit so far), by a nearest-first walk of the ray casts' own
// tree; each candidate is met with its exact shape, as Bullet's convex casts would cost most of a ray cast.
// Bullet's walk met a collider only if the ray entered its broadphase box before the nearest hit so far;
// boxes of colliders that never move are their shapes' bounds, so that entry can fall a rounding past the
// shape's own. A collider was thus taken if both its entries (its "gate") came before the nearest so far.
// Every collider whose hit lies within reach of the nearest gate is gathered, and Bullet's walk is replayed
// over those alone, in its order; the others, further on, could change nothing (checked, and widened if not).
class NearestRay {
 public:
  NearestRay(const btVector3& origin, const btVector3& dir, float length, int mask, const SolidFilter* solids)
      : nearest(length), origin_(origin), dir_(dir), length_(length), mask_(static_cast<unsigned>(mask)), solids_(solids) {
    for (int i = 0; i < 3; ++i) {
      inverse_[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      signs_[i] = inverse_[i] < 0;
    }
  }

  /// The collider Bullet's walk reported, or null.
  const Met* find(RayTree& tree, std::vector<Met>& met) {
    met_ = &met;
    met.clear();
    tree.walk(origin_, inverse_, *this);
    float reach = first_gate_ + kTieReach;
    for (;;) {
      std::erase_if(met, [&](const Met& m) { return m.t > reach; });
      float last_gate = 0;
      for (const Met& m : met) last_gate = std::max(last_gate, m.gate);
      if (last_gate <= reach) break;
      // A gathered collider's gate lies past the reach: gather everything whose hit comes before it.
      reach = last_gate + kTieReach;
      met.clear();
      nearest = reach;
      shrinks_ = false;
      tree.walk(origin_, inverse_, *this);
    }
    std::sort(met.begin(), met.end(), [](const Met& a, const Met& b) { return broadphase_walks_first(*a.body, *b.body); });
    const Met* taken = nullptr;
    float so_far = length_;
    for (const Met& m : met)
      if (m.gate < so_far) {
        so_far = m.t;
        taken = &m;
      }
    return taken;
  }

  // The walk's bound: no box the ray enters past it is opened.
  float nearest;

  void operator()(const CollisionBody& b) {
    if (!(mask_ & (1u << b.collider->object().layer()))) return;
    if (solids_ && !passes(b, *solids_)) return;
    Met m{&b, 0, {0, 0, 0}, 0};
    // The ray's whole length: a hit found is the same whatever the length, as long as it lies within it.
    if (b.contains(origin_) || !b.ray_entry(origin_, dir_, length_, m.t, m.normal)) return;
    const btDbvtNode& leaf = *static_cast<const btDbvtProxy*>(b.object.getBroadphaseHandle())->leaf;
    const btVector3 bounds[2] = {leaf.volume.Mins(), leaf.volume.Maxs()};
    btScalar entry = 0;
    if (!btRayAabb2(origin_, inverse_, signs_, bounds, entry, 0, BT_LARGE_FLOAT)) return;  // never opened
    m.gate = std::max<float>(entry, m.t);
    if (m.gate >= length_) return;
    met_->push_back(m);
    if (shrinks_ && m.gate < first_gate_) {
      first_gate_ = m.gate;
      nearest = std::min(length_, first_gate_ + kTieReach);
    }
  }

 private:
  // Hits this much past the nearest gate are gathered too; any reach is exact (see find), a wide one seldom
  // needs a second walk.
  static constexpr float kTieReach = 1e-3f;
  btVector3 origin_, dir_, inverse_;
  float length_;
  unsigned signs_[3];
  unsigned mask_;
  const SolidFilter* solids_;
  std::vector<Met>* met_ = nullptr;
  float first_gate_ = std::numeric_limits<float>::max();
  bool shrinks_ = true;
};

class NearestSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  NearestSweep(const btVector3& direction, const SolidFilter& filter, std::vector<const CollisionBody*>& offered)
      : direction_(direction), filter_(filter), offered_(offered) {
    offered.clear();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const CollisionBody& b = *body_of(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!passes(b, filter_)) return false;
    offered_.push_back(&b);
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    const btVector3 n = normal_in_world ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(direction_) > kRestingDot || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit = {true, r.m_hitFraction, to_vec3(r.m_hitPointLocal), to_vec3(n.normalized())};
    return r.m_hitFraction;
  }
  SweepHit hit;

 private:
  btVector3 direction_;
  const SolidFilter& filter_;
  std::vector<const CollisionBody*>& offered_;  // the solid bodies the walk offered, in its order
};

}  // namespace

CollisionSpace::CollisionSpace() {
  // Moved proxies are paired on demand only; colliding them on every move is wasted work.
  broadphase.m_deferedcollide = true;
}

CollisionSpace::~CollisionSpace() {
  // Colliders that outlive this world (kept across a scene change) must not point at it.
  for (auto& b : bodies) {
    if (b->in_world()) world.removeCollisionObject(&b->object);
    b->collider->body_ = nullptr;
  }
}

void CollisionSpace::attach(Collider& c) {
  auto body = std::make_unique<CollisionBody>(c);
  body->upright = dynamic_cast<const CharacterController*>(&c) != nullptr;
  body->object.setUserPointer(body.get());
  body->slot = static_cast<int>(bodies.size());
  c.body_ = body.get();
  bodies.push_back(std::move(body));
  refresh_activity(c);
}

void CollisionSpace::detach(Collider& c) {
  auto& b = *static_cast<CollisionBody*>(c.body_);
  if (b.in_world()) leave_world(b);
  triggers.drop(c, true);
  const int slot = b.slot;
  bodies[slot] = std::move(bodies.back());
  bodies[slot]->slot = slot;
  bodies.pop_back();
  c.body_ = nullptr;
}

void CollisionSpace::refresh_activity(Collider& c) {
  auto& b = *static_cast<CollisionBody*>(c.body_);
  const bool wanted = c.active_and_enabled();
  if (wanted == b.in_world()) return;
  if (wanted) {
    enter_world(b);
  } else {
    leave_world(b);
    triggers.drop(c, false);
  }
}

void CollisionSpace::rebuild(Collider& c) {
  auto& b = *static_cast<CollisionBody*>(c.body_);
  b.scale = Vec3(0);  // forces a new shape
  sweeps.forget();
  if (!b.in_world()) return;
  push_pose(b);
  update_moving(b);
  zones.retest(b);
}

void CollisionSpace::enter_world(CollisionBody& b) {
  push_pose(b);
  world.addCollisionObject(&b.object);
  sweeps.forget();
  rays.insert(b);
  b.active_slot = static_cast<int>(live.size());
  live.push_back({&b, &b.collider->transform(), b.collider->transform().revision()});
  update_moving(b);
  fresh.push_back(&b);
}

void CollisionSpace::leave_world(CollisionBody& b) {
  world.removeCollisionObject(&b.object);
  sweeps.forget();
  rays.remove(b);
  const int slot = b.active_slot;
  live[slot] = live.back();
  live[slot].body->active_slot = slot;
  live.pop_back();
  b.active_slot = -1;
  b.moving = false;
  zones.refresh(b);
  std::erase(fresh, &b);
}

void CollisionSpace::update_moving(CollisionBody& b) {
  const bool moving = meets_triggers(*b.collider);
  if (moving != b.moving) {
    b.moving = moving;
    zones.retest(b);  // it meets other zones now
  }
  zones.refresh(b);
}

void CollisionSpace::sync() {
  // Every enemy's sight ray syncs, and nothing moves between them.
  if (synced_at == Transform::changes()) return;
  for (const Live& l : live)
    if (l.revision != l.transform->revision()) push_pose(*l.body);
  synced_at = Transform::changes();
}

void CollisionSpace::push_pose(CollisionBody& b) {
  const Collider& c = *b.collider;
  const Transform& t = c.transform();
  const Vec3 scale = t.lossy_scale();
  const bool reshaped = scale != b.scale;
  if (reshaped) {
    b.scale = scale;
    b.build_shape(scaled_size(c, scale));
  }
  // A character stays upright whichever way its object leans, its centre too:
  // the player's look tilts the body, and the capsule must stay over the feet.
  const Vec3 centre = b.upright ? t.position() + c.center() * scale : Vec3(t.world_matrix() * Vec4(c.center(), 1));
  const Quat q = b.upright ? Quat(1, 0, 0, 0) : t.rotation();
  const btTransform pose(btQuaternion(q.x, q.y, q.z, q.w), to_bt(centre));
  // A character turning on the spot, or standing, keeps its pose: Bullet and the trees have nothing to update.
  const bool kept = !reshaped && pose == b.object.getWorldTransform();
  b.object.setWorldTransform(pose);
  if (!b.in_world()) return;
  live[b.active_slot].revision = t.revision();
  if (kept) return;
  const btBroadphaseProxy& box = *b.object.getBroadphaseHandle();
  const btVector3 was_min = box.m_aabbMin, was_max = box.m_aabbMax;
  world.updateSingleAabb(&b.object);
  sweeps.moved(b, was_min, was_max);
  rays.moved(b);
  zones.moved(b);
}

const std::vector<ColliderPair>& CollisionSpace::trigger_overlaps() {
  // Components added to an object after its collider (an agent made in code) count from the next step.
  for (CollisionBody* b : fresh) update_moving(*b);
  fresh.clear();
  return zones.overlaps();
}

RayHit CollisionSpace::ray(Vec3 origin, Vec3 direction, float length, int layer_mask, const SolidFilter* solids) {
  const float norm = glm::length(direction);
  if (!(norm > 1e-9f) || !(length > 0) || !std::isfinite(length)) return {};
  const Vec3 dir = direction / norm;
  NearestRay nearest(to_bt(origin), to_bt(dir), length, layer_mask, solids);
  const Met* met = nearest.find(rays, ray_met);
  if (!met) return {};
  RayHit hit;
  hit.collider = met->body->collider;
  hit.object = &hit.collider->object();
  hit.distance = met->t;
  hit.point = origin + dir * hit.distance;
  hit.normal = to_vec3(met->normal);
  return hit;
}

SweepHit CollisionSpace::sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const SolidFilter& filter) {
  const Vec3 d = to - from;
  const float len = glm::length(d);
  if (!(len > 1e-7f)) return {};
  if (const SweepHit* kept = sweeps.recall(shape, from, to, filter)) return *kept;
  NearestSweep nearest(to_bt(d / len), filter, sweep_offered);
  const btQuaternion upright(0, 0, 0, 1);
  world.convexSweepTest(&shape, btTransform(upright, to_bt(from)), btTransform(upright, to_bt(to)), nearest);
  sweeps.remember(shape, from, to, filter, nearest.hit, sweep_offered);
  return nearest.hit;
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float) {
  impl_->sync();
  impl_->triggers.update(impl_->trigger_overlaps());
}

RayHit PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance, int layer_mask) const {
  impl_->sync();
  return impl_->ray(origin, direction, max_distance, layer_mask, nullptr);
}

}  // namespace platform
