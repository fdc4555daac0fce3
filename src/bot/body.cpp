/*
 * Reads the tagged player's position and view angles, and supplies the yaw arithmetic for steering
 * by them.
 */
#include "bot/body.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace bot {

bool Body::read(platform::Scene& scene, Body& out) {
  platform::Object* player = scene.find_with_tag("Player");
  if (!player) return false;
  out.feet = player->transform().position();
  const platform::Vec3 angles = player->transform().euler_angles();
  out.yaw = angles.y;
  // Euler angles above 180 become negative: 350 turns into -10, a view slightly upwards.
  out.pitch = angles.x > 180 ? angles.x - 360 : angles.x;
  return true;
}

// The remainder picks the shorter way round: from 350 to 10 is 20, not -340.
float yaw_error(float from, float to) { return std::remainder(to - from, 360.0f); }

float yaw_towards(platform::Vec3 from, platform::Vec3 to) {
  // With x before z, yaw 0 faces +z and a point straight along +x gives 90.
  return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

}  // namespace bot
