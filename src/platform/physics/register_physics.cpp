/*
 * Registers the physics components under string names and ties each property name to a setter
 * member function. The box, capsule and sphere pass their builder through one shared helper, which
 * returns the same builder so that the shape's own size properties can be chained on.
 */
#include "platform/register_platform.h"

#include "platform/core/field_codecs.h"
#include "platform/core/registry.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

namespace platform {

namespace {
// Setters declared on Collider are named through the base, so their types are given.
template <class T>
ClassBuilder<T>& common_fields(ClassBuilder<T>& c) {
  return c.template property<Vec3>("center", &Collider::set_center)
      .template property<bool>("is_trigger", &Collider::set_trigger)
      .template property<bool>("kinematic", &Collider::set_kinematic);
}
}  // namespace

void register_physics(Registry& r) {
  auto box = r.add<BoxCollider>("BoxCollider");
  common_fields(box).property("size", &BoxCollider::set_size);
  auto capsule = r.add<CapsuleCollider>("CapsuleCollider");
  common_fields(capsule).property("radius", &CapsuleCollider::set_radius).property("height", &CapsuleCollider::set_height);
  auto sphere = r.add<SphereCollider>("SphereCollider");
  common_fields(sphere).property("radius", &SphereCollider::set_radius);
  // Does not go through common_fields: of the shared three only center is registered here, so
  // is_trigger and kinematic are not properties of this class.
  r.add<CharacterController>("CharacterController")
      .property<Vec3>("center", &Collider::set_center)
      .property("height", &CharacterController::set_height)
      .property("radius", &CharacterController::set_radius)
      .property("step_offset", &CharacterController::set_step_offset)
      .property("slope_limit", &CharacterController::set_slope_limit);
}

}  // namespace platform
