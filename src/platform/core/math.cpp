#include "platform/core/math.h"

#include <cmath>

namespace platform {

Quat quat_from_euler(Vec3 d) {
  const Vec3 r = glm::radians(d);
  const Quat yaw = glm::angleAxis(r.y, kWorldUp);
  const Quat pitch = glm::angleAxis(r.x, kWorldRight);
  const Quat roll = glm::angleAxis(r.z, kWorldForward);
  return glm::normalize(yaw * pitch * roll);
}

float wrap_degrees(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;  // fmod of a tiny negative can round up to 360
  return w;
}

Vec3 euler_from_quat(Quat q) {
  const Vec3 f = q * kWorldForward;
  const Vec3 r = q * kWorldRight;
  const Vec3 u = q * kWorldUp;
  const float pitch = std::asin(glm::clamp(-f.y, -1.0f, 1.0f));
  float yaw, roll;
  if (std::abs(f.y) < 0.9999f) {
    yaw = std::atan2(f.x, f.z);
    roll = std::atan2(r.y, u.y);
  } else {
    // Looking straight up or down: yaw and roll share one axis; keep it all in yaw.
    yaw = std::atan2(-r.z, r.x);
    roll = 0;
  }
  return {wrap_degrees(glm::degrees(pitch)), wrap_degrees(glm::degrees(yaw)),
          wrap_degrees(glm::degrees(roll))};
}

}  // namespace platform
