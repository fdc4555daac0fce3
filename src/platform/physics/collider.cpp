#include "platform/physics/collider.h"

#include <cmath>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/object.h"
#include "platform/core/scene_loader.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/shape_values.h"

namespace platform {

namespace {
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
constexpr float kFarthest = 1e5f;
constexpr float kSmallestScale = 1e-4f;
constexpr float kLargestScale = 1e4f;
}  // namespace

std::string shown(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string shown(Vec3 v) { return shown(v.x) + ", " + shown(v.y) + ", " + shown(v.z); }

void reject(const Component& c, const char* cls, const char* field, const char* rule, const std::string& got,
            const std::string& kept) {
  c.engine().log().write(std::string(cls) + " on '" + c.object().name() + "': " + field + " must be " + rule +
                         " (got " + got + "); keeping " + kept);
}

bool accept_length(const Component& c, const char* cls, const char* field, float& out, float value) {
  if (!(value > 0) || !std::isfinite(value)) {
    reject(c, cls, field, "above 0", shown(value), shown(out));
    return false;
  }
  out = value;
  return true;
}

// The body is gone by now: on_detached, or the world's own end, took it.
Collider::~Collider() = default;

void Collider::set_trigger(bool on) {
  is_trigger_ = on;
  shape_changed();
}

void Collider::set_kinematic(bool on) {
  kinematic_ = on;
  shape_changed();
}

void Collider::set_center(Vec3 c) {
  if (!finite(c)) return reject(*this, "Collider", "center", "finite", shown(c), shown(center_));
  center_ = c;
  shape_changed();
}

void Collider::on_attached() {
  // Collision and navigation need a pose far inside float range: a vast or flat
  // body makes degenerate shapes and voxel grids. Values a file gives are checked
  // as they are read; this catches what nesting multiplies out of them.
  const Vec3 p = transform().position();
  const Vec3 s = glm::abs(transform().lossy_scale());
  const bool sane = finite(p) && glm::all(glm::lessThanEqual(glm::abs(p), Vec3(kFarthest))) &&
                    glm::all(glm::greaterThanEqual(s, Vec3(kSmallestScale))) &&
                    glm::all(glm::lessThanEqual(s, Vec3(kLargestScale)));
  if (!sane)
    throw SceneError("object '" + excerpt(object().name()) + "': a collider must lie within " + shown(kFarthest) +
                     " of the origin with a world scale from " + shown(kSmallestScale) + " to " +
                     shown(kLargestScale) + " (position " + shown(p) + ", scale " + shown(s) + ")");
  scene().physics().impl_->attach(*this);
}

void Collider::on_activity_changed() {
  // A collider kept across a scene change lost its body with the old world: it joins the new one.
  if (!body_)
    scene().physics().impl_->attach(*this);
  else
    scene().physics().impl_->refresh_activity(*this);
}

void Collider::on_detached() {
  if (body_) scene().physics().impl_->detach(*this);
}

void Collider::shape_changed() {
  if (body_) scene().physics().impl_->rebuild(*this);
}

void BoxCollider::set_size(Vec3 s) {
  if (!finite(s) || s.x < 0 || s.y < 0 || s.z < 0)
    return reject(*this, "BoxCollider", "size", "0 or more on each axis", shown(s), shown(size_));
  size_ = s;
  shape_changed();
}

void CapsuleCollider::set_radius(float r) {
  if (accept_length(*this, "CapsuleCollider", "radius", radius_, r)) shape_changed();
}

void CapsuleCollider::set_height(float h) {
  if (accept_length(*this, "CapsuleCollider", "height", height_, h)) shape_changed();
}

void SphereCollider::set_radius(float r) {
  if (accept_length(*this, "SphereCollider", "radius", radius_, r)) shape_changed();
}

}  // namespace platform
