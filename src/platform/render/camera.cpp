/*
 * Converts between world space and screen pixels for a camera. The matrices are built afresh on
 * each call from the transform and the lens fields, and both point conversions use the same two,
 * so they stay consistent with each other.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {

float Camera::aspect(Vec2 screen_size) const {
  // A camera drawing into a texture keeps the texture's shape, whatever the screen it is stretched over.
  if (target_) return float(target_->width()) / float(std::max(1, target_->height()));
  return screen_size.x / std::max(1.0f, screen_size.y);
}

Mat4 Camera::view_matrix() const {
  // Scale must not bend the view: rebuild the pose from position and rotation only.
  const Transform& t = transform();
  return glm::inverse(glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation()));
}

Mat4 Camera::projection_matrix(float aspect_ratio) const {
  return glm::perspectiveLH_NO(glm::radians(fov_), aspect_ratio, near_, far_);
}

Ray Camera::screen_point_to_ray(Vec2 point, Vec2 screen_size) const {
  // Maps pixels to -1..1: x = 480 on a width of 1920 gives -0.5.
  const Vec2 ndc = 2.0f * point / glm::max(screen_size, Vec2(1)) - 1.0f;
  const Mat4 inv = glm::inverse(projection_matrix(aspect(screen_size)) * view_matrix());
  // Depths -1 and 1 are the near and far planes here, so the ray starts on the near plane, not at
  // the camera.
  Vec4 a = inv * Vec4(ndc, -1, 1);
  Vec4 b = inv * Vec4(ndc, 1, 1);
  const Vec3 near_point = Vec3(a) / a.w;
  const Vec3 far_point = Vec3(b) / b.w;
  return {near_point, glm::normalize(far_point - near_point)};
}

Vec3 Camera::world_to_screen_point(Vec3 world, Vec2 screen_size) const {
  const Vec4 eye = view_matrix() * Vec4(world, 1);
  const Vec4 clip = projection_matrix(aspect(screen_size)) * eye;
  // Keeps the divide finite for a point level with the eye. A point behind still gets screen
  // coordinates; its negative z tells it apart.
  const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
  const Vec2 ndc = Vec2(clip) / w;
  return {(ndc + 1.0f) * 0.5f * screen_size, eye.z};
}

// Null when no camera is active and enabled.
Camera* Camera::main(Scene& scene) {
  Camera* any = nullptr;
  for (Camera* c : scene.all_of<Camera>()) {
    if (!c->active_and_enabled()) continue;
    if (c->object().tag() == "MainCamera") return c;
    if (!any) any = c;
  }
  return any;
}

}  // namespace platform
