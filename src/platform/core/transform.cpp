/*
 * Keeps position, rotation and scale relative to the parent and derives world values by walking up
 * the parents. World setters convert into the parent's space before storing. Every setter ends in
 * touched(), which drops the cached matrices that depend on the change.
 */
#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/object.h"

namespace platform {

namespace {
Mat4 local_matrix(Vec3 p, Quat r, Vec3 s) {
  return glm::translate(Mat4(1), p) * glm::mat4_cast(r) * glm::scale(Mat4(1), s);
}
}  // namespace

Vec3 Transform::position() const {
  if (Object* p = owner_->parent()) return Vec3(p->transform().world_matrix() * Vec4(local_position_, 1));
  return local_position_;
}

void Transform::set_position(Vec3 world) {
  // A parent at (10,0,0) with scale 2 turns world (14,0,0) into local (2,0,0).
  if (Object* p = owner_->parent())
    local_position_ = Vec3(glm::inverse(p->transform().world_matrix()) * Vec4(world, 1));
  else
    local_position_ = world;
  touched();
}

Quat Transform::rotation() const {
  if (Object* p = owner_->parent()) return p->transform().rotation() * local_rotation_;
  return local_rotation_;
}

void Transform::set_rotation(Quat world) {
  if (Object* p = owner_->parent())
    local_rotation_ = glm::normalize(glm::inverse(p->transform().rotation()) * world);
  else
    local_rotation_ = glm::normalize(world);
  touched();
}

void Transform::set_local_position(Vec3 p) {
  local_position_ = p;
  touched();
}

void Transform::set_local_rotation(Quat q) {
  // Normalizing stops rounding errors from building up over repeated turns.
  local_rotation_ = glm::normalize(q);
  touched();
}

void Transform::set_local_scale(Vec3 s) {
  local_scale_ = s;
  touched();
}

// Multiplies scales axis by axis, ignoring the rotations between them.
Vec3 Transform::lossy_scale() const {
  Vec3 s = local_scale_;
  for (Object* p = owner_->parent(); p; p = p->parent()) s *= p->transform().local_scale();
  return s;
}

void Transform::rotate(Vec3 degrees, Space space) {
  // Multiplying q on the right turns about the object's own axes, on the left about the world's.
  const Quat q = quat_from_euler(degrees);
  if (space == Space::Self)
    set_local_rotation(local_rotation_ * q);
  else
    set_rotation(q * rotation());
}

void Transform::look_at(Vec3 target, Vec3 world_up) {
  const Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (glm::length(d) < 1e-6f) return;
  const Vec3 f = glm::normalize(d);
  // With up (0,1,0) and f (0,0,1), r is (1,0,0) and u is (0,1,0): no rotation.
  Vec3 r = glm::cross(world_up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(kWorldForward, f);  // looking straight up or down
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  set_rotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Mat4 Transform::world_matrix() const {
  // No parent is checked here: this relies on touched() having reached every descendant.
  if (world_known_) return world_;
  const Mat4 local = local_matrix(local_position_, local_rotation_, local_scale_);
  world_ = owner_->parent() ? owner_->parent()->transform().world_matrix() * local : local;
  world_known_ = true;
  return world_;
}

// Touching a parent with two childless children adds 3 to changes_ and 1 to each revision.
void Transform::touched() {
  ++revision_;
  ++changes_;
  world_known_ = false;
  for (Object* c : owner_->children()) c->transform().touched();
}

}  // namespace platform
