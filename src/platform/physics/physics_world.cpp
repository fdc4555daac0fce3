// Stand-in until the Bullet world lands: no collisions.
#include "platform/physics/physics_world.h"

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/core/object.h"

namespace platform {

struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}
RayHit PhysicsWorld::raycast(Vec3, Vec3, float, int) const { return {}; }

Collider::~Collider() = default;
void Collider::set_trigger(bool on) { is_trigger_ = on; }
void Collider::set_kinematic(bool on) { kinematic_ = on; }
void Collider::set_center(Vec3 c) { center_ = c; }
void Collider::on_attached() {}
void Collider::on_activity_changed() {}
void Collider::on_detached() {}
void Collider::shape_changed() {}
void BoxCollider::set_size(Vec3 s) { size_ = s; }
void CapsuleCollider::set_radius(float r) { radius_ = r; }
void CapsuleCollider::set_height(float h) { height_ = h; }
void SphereCollider::set_radius(float r) { radius_ = r; }
void CharacterController::move(Vec3 motion) { transform().set_position(transform().position() + motion); }
void CharacterController::set_height(float h) { height_ = h; }
void CharacterController::set_radius(float r) { radius_ = r; }

}  // namespace platform
