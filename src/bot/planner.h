#pragma once
// Chooses what to walk to next in a run: the nearest item, survivor or bomb
// place the mode still asks for, a skill pick-up while no visionjack use is
// left, and the exit once the counters say it opens. It reads the scene as the
// screen shows it: the markers where they stand and the counters' texts.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace bot {

/// Something to walk to and tap.
struct Target {
  enum class Kind { Item, Survivor, Bomb, Skill, Exit };
  Kind kind = Kind::Item;
  std::uint64_t serial = 0;  ///< The tapped object's serial: objects are found again by it every frame.
  platform::Vec3 at{0};      ///< Where it stands (the reach is measured from here).
  platform::Vec3 aim{0};     ///< The middle of what a tap must hit.
  float reach = 2.0f;        ///< Taps count strictly within this distance.
};

/// Picks targets by walking distance on the navigation mesh, a way near an enemy counting dearer.
class Planner {
 public:
  /// The best target now, from where the player's feet are; none when nothing is left to do.
  std::optional<Target> choose(platform::Scene& scene, platform::Vec3 feet, double now);
  /// The target as it stands now, or none once it has been taken (or is gone).
  static std::optional<Target> refresh(platform::Scene& scene, const Target& t);
  /// Leaves this target alone until the given time (it could not be reached or tapped).
  void give_up(const Target& t, double until) { given_up_[t.serial] = until; }
  /// The visionjack uses left, as the skill counter shows them.
  static int skill_uses(platform::Scene& scene);

 private:
  std::map<std::uint64_t, double> given_up_;
};

}  // namespace bot
