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

/// An enemy as the bot foresees it: the way it walks, from where it stands to where it is going, and its pace.
struct EnemyWay {
  std::vector<platform::Vec3> way;  ///< At least one point: where it stands.
  float speed = 0;
  bool chasing = false;  ///< After the player: it goes where it saw them, through closed doors.
  platform::Vec3 now() const { return way.front(); }
  /// Where it will stand after this many seconds, if it walks on as it means to (and then stands).
  platform::Vec3 at(float seconds) const;
};

/// Watches the enemies and picks refuges.
class ThreatWatcher {
 public:
  /// The enemy to run from now, if any.
  static std::optional<Threat> assess(platform::Scene& scene, platform::Vec3 feet);
  /// A place to run to from this enemy, if the mesh offers one; `keep`, the one run to so far, is kept
  /// unless another is clearly better.
  static std::optional<platform::Vec3> refuge(platform::Scene& scene, platform::Vec3 feet, platform::Vec3 enemy,
                                              std::optional<platform::Vec3> keep);
  /// Where the enemies stand and walk to, read from the scene.
  static std::vector<EnemyWay> enemies(platform::Scene& scene);
  /// An enemy's eyes could see a player standing here; `through_doors`: with the doors opened that the bot
  /// may open on its way.
  static bool in_view(platform::Scene& scene, platform::Vec3 enemy, platform::Vec3 spot, bool through_doors);
  /// Some enemy could see a player standing here after this many seconds (or be near it).
  static bool exposed(platform::Scene& scene, const std::vector<EnemyWay>& enemies, platform::Vec3 spot,
                      float seconds = 0, bool through_doors = true);
  /// The nearest place to hide by the way from `from` (a route point or a spot behind a doorway) that no enemy can
  /// walk to (a patrol by the doors as they stand), where that way ends; none when every one is open to them.
  static std::optional<platform::Vec3> hideout(platform::Scene& scene, const std::vector<EnemyWay>& enemies,
                                               platform::Vec3 from);
  /// Walking this way (its corners) at the player's pace, stopping to open each closed door on it, the player
  /// keeps ahead of every enemy: none that would see them on its way could catch them before they are through,
  /// and (`wary`) none could, wherever it went once at its way's end.
  static bool outruns(platform::Scene& scene, const std::vector<EnemyWay>& enemies,
                      const std::vector<platform::Vec3>& corners, bool wary);
  /// Metres of a way (its corners) where a patrolling enemy can walk to, by the doors as they stand now.
  static float patrolled_metres(platform::Scene& scene, const std::vector<platform::Vec3>& corners,
                                const std::vector<EnemyWay>& enemies);
  /// Nobody sees a player who stays here for the next few seconds, with the doors as they are.
  static bool safe_to_stay(platform::Scene& scene, const std::vector<EnemyWay>& enemies, platform::Vec3 spot);
  /// The nearest spot that stays out of every enemy's view for a while once reached, by a way that keeps
  /// out of it as far as it can: a route point or a spot behind a doorway.
  static std::optional<platform::Vec3> cover(platform::Scene& scene, platform::Vec3 feet,
                                             const std::vector<EnemyWay>& enemies);
  /// Metres of a way (its corners) that lie in some enemy's view or near one when the player walks them,
  /// up to `within` metres along it.
  static float exposed_metres(platform::Scene& scene, const std::vector<platform::Vec3>& corners,
                              const std::vector<EnemyWay>& enemies, float within = 1e9f);
};

}  // namespace bot
