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
  out.half_height = std::max(height * std::abs(s.y), 2 * out.radius) / 2;
  return out;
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
      box->setMargin(std::min(box->getMargin(), std::max(smallest, 1e-4f)));
      shape = std::move(box);
      break;
    }
    case ShapeSize::Kind::Sphere:
      shape = std::make_unique<btSphereShape>(s.radius);
      break;
    case ShapeSize::Kind::Capsule:
      shape = std::make_unique<btCapsuleShape>(s.radius, 2 * (s.half_height - s.radius));
      break;
  }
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
      const btVector3 nearest(0, std::clamp<float>(p.y(), -axis, axis), 0);
      return (p - nearest).length2() <= size.radius * size.radius;
    }
  }
  return false;
}

}  // namespace platform
