#pragma once
// Keeps an eye on the enemies: says when one sees the player or comes near,
// and where to run to (a place far from it, out of its sight, whose way does
// not pass it). It also says when a visionjack use would tell the bot more.
#include <optional>

#include "platform/core/math.h"

namespace platform {
class Scene;
}

namespace bot {

/// The nearest enemy that is a danger now.
struct Threat {
  platform::Vec3 enemy{0};
  float distance = 0;
  bool sees = false;  ///< A clear line from its eyes to the player.
};

/// Watches the enemies and picks refuges.
class ThreatWatcher {
 public:
  /// The enemy to run from now, if any.
  static std::optional<Threat> assess(platform::Scene& scene, platform::Vec3 feet);
  /// A place to run to from this enemy, if the mesh offers one.
  static std::optional<platform::Vec3> refuge(platform::Scene& scene, platform::Vec3 feet, platform::Vec3 enemy);
};

}  // namespace bot
