#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// An enemy spawn point: once enabled by the run's setup, creates the run's kind of enemy.
class MakeEnemy : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<MakeEnemy>& c);
  void start() override;

  const platform::Template* enemy_zombie = nullptr;  ///< Template of kind "zombie".
  const platform::Template* enemy_knight = nullptr;  ///< Template of kind "knight".
  const platform::Template* enemy_lumika = nullptr;  ///< Template of kind "lumika chan".
};

}  // namespace game
