#pragma once
// Keeps an eye on the enemies: says when one sees the player or comes near,
// and where to run to (a place far from it, out of its sight, whose way does
// not pass it). It also says when a visionjack use would tell the bot more.
#include <optional>
#include <vector>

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
  /// Where the enemies stand now.
  static std::vector<platform::Vec3> enemies(platform::Scene& scene);
  /// An enemy's eyes could see a player standing here, with the doors opened that the bot may open.
  static bool in_view(platform::Scene& scene, platform::Vec3 enemy, platform::Vec3 spot);
  /// Some enemy could see a player standing here.
  static bool exposed(platform::Scene& scene, const std::vector<platform::Vec3>& enemies, platform::Vec3 spot);
  /// Metres of a way (its corners) that lie in some enemy's view or near one, up to `within` metres along it.
  static float exposed_metres(platform::Scene& scene, const std::vector<platform::Vec3>& corners,
                              const std::vector<platform::Vec3>& enemies, float within = 1e9f);
};

}  // namespace bot
