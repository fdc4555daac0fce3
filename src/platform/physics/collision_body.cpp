/*
 * Turns a collider and its object's scale into plain dimensions, makes the Bullet shape from them,
 * and answers point and ray queries by its own arithmetic. build_shape stores the dimensions in
 * size, which contains and ray_entry read, so it must run before either. Both queries first bring
 * their input into the body's local frame, where boxes are axis-aligned and capsules stand along
 * y.
 */
#include "platform/physics/collision_body.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

namespace platform {

namespace {
ShapeSize capsule(float radius, float height, Vec3 s) {
  ShapeSize out;
  out.kind = ShapeSize::Kind::Capsule;
  out.radius = radius * std::max(std::abs(s.x), std::abs(s.z));
  // The height never falls below the two caps: radius 0.4 and height 2 under scale (1, 0.3, 2)
  // give radius 0.8 and half_height max(0.6, 1.6) / 2 = 0.8, a ball.
  out.half_height = std::max(height * std::abs(s.y), 2 * out.radius) / 2;
  return out;
}
// Entry of a local ray into a sphere about centre; t stays untouched on a miss.
bool sphere_entry(const btVector3& p, const btVector3& d, const btVector3& centre, float r, float& t, btVector3& n) {
  const btVector3 m = p - centre;
  const float b = m.dot(d), c = m.length2() - r * r;
  const float disc = b * b - c;
  if (disc < 0) return false;
  // The nearer root, with d of unit length. From 5 away, straight at a sphere of radius 1: b = -5,
  // c = 24, disc = 1, hit = 4. A start inside gives a negative root and counts as a miss.
  const float hit = -b - std::sqrt(disc);
  if (hit < 0 || hit >= t) return false;
  t = hit;
  n = (p + d * hit - centre) / r;
  return true;
}

// Entry of a local ray into a box about the origin (slabs).
bool box_entry(const btVector3& p, const btVector3& d, const Vec3& half, float& t, btVector3& n) {
  float near = 0, far = t;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by zero; it misses unless it starts
    // between them.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(p[i]) > half[i]) return false;
      continue;
    }
    float t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > near) {
      near = t0;
      axis = i;
    }
    far = std::min(far, t1);
    if (near > far) return false;
  }
  // No axis means near never rose above 0: the ray starts inside or on the box, or points away
  // from it.
  if (axis < 0 || near >= t) return false;
  t = near;
  n = btVector3(0, 0, 0);
  n[axis] = d[axis] > 0 ? -1 : 1;
  return true;
}

// Entry of a local ray into an upright capsule about the origin.
bool capsule_entry(const btVector3& p, const btVector3& d, float r, float axis, float& t, btVector3& n) {
  bool hit = false;
  const float a = d.x() * d.x() + d.z() * d.z();
  // A vertical ray never crosses the side, so only the end spheres can stop it.
  if (a > 1e-12f) {
    const float b = p.x() * d.x() + p.z() * d.z(), c = p.x() * p.x() + p.z() * p.z() - r * r;
    const float disc = b * b - a * c;
    if (disc >= 0) {
      const float side = (-b - std::sqrt(disc)) / a;
      const float y = p.y() + d.y() * side;
      if (side >= 0 && side < t && std::abs(y) <= axis) {
        t = side;
        n = btVector3(p.x() + d.x() * side, 0, p.z() + d.z() * side) / r;
        hit = true;
      }
    }
  }
  // Entries into the end spheres below the side are inside the capsule already, so the nearest wins.
  hit |= sphere_entry(p, d, {0, axis, 0}, r, t, n);
  hit |= sphere_entry(p, d, {0, -axis, 0}, r, t, n);
  return hit;
}
}  // namespace

ShapeSize scaled_size(const Collider& c, Vec3 s) {
  if (auto* cc = dynamic_cast<const CharacterController*>(&c)) return capsule(cc->radius(), cc->height(), s);
  if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) return capsule(cap->radius(), cap->height(), s);
  ShapeSize out;
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    out.kind = ShapeSize::Kind::Sphere;
    out.radius = sphere->radius() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return out;
  }
  // What is left is taken for a box unchecked, so a new collider class needs its own branch above.
  out.half_extents = static_cast<const BoxCollider&>(c).size() * glm::abs(s) * 0.5f;
  return out;
}

void CollisionBody::build_shape(const ShapeSize& s) {
  size = s;
  switch (s.kind) {
    case ShapeSize::Kind::Box: {
      // Bullet keeps a box's margin inside its extents, but the margin may not exceed them.
      const float smallest = std::min({s.half_extents.x, s.half_extents.y, s.half_extents.z});
      auto box = std::make_unique<btBoxShape>(to_bt(s.half_extents));
      // BoxCollider accepts a size of 0, so this cap stops at 1e-4 instead of following the
      // smallest extent down to 0.
      box->setMargin(std::min(box->getMargin(), std::max(smallest, 1e-4f)));
      shape = std::move(box);
      break;
    }
    case ShapeSize::Kind::Sphere:
      shape = std::make_unique<btSphereShape>(s.radius);
      break;
    case ShapeSize::Kind::Capsule:
      // Bullet wants the distance between the cap centres: radius 0.4 and half_height 1 give 1.2.
      shape = std::make_unique<btCapsuleShape>(s.radius, 2 * (s.half_height - s.radius));
      break;
  }
  // The assignment above freed any earlier shape, so the object must be given the new pointer
  // before Bullet uses it again.
  object.setCollisionShape(shape.get());
}

bool CollisionBody::contains(const btVector3& world_point) const {
  const btVector3 p = object.getWorldTransform().invXform(world_point);
  switch (size.kind) {
    case ShapeSize::Kind::Box:
      return std::abs(p.x()) <= size.half_extents.x && std::abs(p.y()) <= size.half_extents.y &&
             std::abs(p.z()) <= size.half_extents.z;
    case ShapeSize::Kind::Sphere:
      return p.length2() <= size.radius * size.radius;
    case ShapeSize::Kind::Capsule: {
      const float axis = size.half_height - size.radius;
      // The closest point on the segment between the cap centres; within one radius of it is
      // inside.
      const btVector3 nearest(0, std::clamp<float>(p.y(), -axis, axis), 0);
      return (p - nearest).length2() <= size.radius * size.radius;
    }
  }
  return false;
}

bool CollisionBody::ray_entry(const btVector3& origin, const btVector3& unit_dir, float max_t, float& t,
                              btVector3& normal) const {
  const btTransform& pose = object.getWorldTransform();
  const btVector3 p = pose.invXform(origin);
  // The pose only turns and shifts, so d keeps its length and a local distance is also the world
  // distance.
  const btVector3 d = pose.getBasis().transpose() * unit_dir;
  // Starting from max_t makes the helpers turn down anything at or beyond it; t and normal are
  // written only on a hit.
  float hit_t = max_t;
  btVector3 n;
  bool hit = false;
  switch (size.kind) {
    case ShapeSize::Kind::Box: hit = box_entry(p, d, size.half_extents, hit_t, n); break;
    case ShapeSize::Kind::Sphere: hit = sphere_entry(p, d, {0, 0, 0}, size.radius, hit_t, n); break;
    case ShapeSize::Kind::Capsule: hit = capsule_entry(p, d, size.radius, size.half_height - size.radius, hit_t, n); break;
  }
  if (!hit) return false;
  t = hit_t;
  normal = pose.getBasis() * n;
  return true;
}

}  // namespace platform
