#pragma once
#include "platform/core/object.h"

namespace game {

/// Taps count only this close to the player: items, survivors, skills and the exit.
inline constexpr float kReach = 2.0f;
/// Bomb places are tapped from a little further.
inline constexpr float kBombReach = 2.4f;

/// Whether the player stands strictly closer than `reach` to an object.
inline bool within_reach(const platform::Object& self, const platform::Object* player, float reach) {
  return player && glm::distance(self.transform().position(), player->transform().position()) < reach;
}

}  // namespace game
