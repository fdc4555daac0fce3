#pragma once
#include <string>

#include "platform/core/object.h"

namespace platform {
class Scene;
}

namespace game {

/// Taps count only this close to the player: items, survivors, skills and the exit.
inline constexpr float kReach = 2.0f;
/// Bomb places are tapped from a little further.
inline constexpr float kBombReach = 2.4f;

/// Whether the player stands strictly closer than `reach` to an object.
inline bool within_reach(const platform::Object& self, const platform::Object* player, float reach) {
  return player && glm::distance(self.transform().position(), player->transform().position()) < reach;
}

/// As within_reach, but a tap from too far is answered: the banner asks the player to come closer.
bool within_reach_or_ask(platform::Object& self, const platform::Object* player, float reach);
/// Asks the player on the banner to come closer.
void ask_to_come_closer(platform::Scene& scene);
/// Shows a text on the run's banner, the object named "message"; nothing when the scene has none.
void show_on_banner(platform::Scene& scene, const std::string& text);

}  // namespace game
