#pragma once
#include "platform/core/math.h"

namespace platform {
class Scene;
}

namespace bot {

/// The player's body as the bot sees it this frame.
struct Body {
  platform::Vec3 feet{0};
  float yaw = 0;    ///< Degrees, growing to the right.
  float pitch = 0;  ///< Degrees, positive looking down.

  /// The body tagged "Player"; false when the scene has none.
  static bool read(platform::Scene& scene, Body& out);
};

/// The way from one yaw to another, -180..180 degrees.
float yaw_error(float from, float to);
/// The yaw that faces from a point towards another on the ground.
float yaw_towards(platform::Vec3 from, platform::Vec3 to);

}  // namespace bot
