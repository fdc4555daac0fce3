#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Scene;
}

namespace game {

/// Shows the level's best time (60:00 for an unknown level) and the run's time on both result screens.
void show_result_times(platform::Scene& scene, int level);
/// Shows an award on "ui_coin".
void show_award(platform::Scene& scene, int coin);

/// The game-clear screen: records a new best time, shows both times and pays the clear's coins.
class GameClear : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GameClear>& c);
  /// Records, shows and pays, once.
  void start() override;

  /// The rewarded video's reward: pays the award once more and shows it doubled.
  void upCoin();

 private:
  int coin = 0;
};

}  // namespace game
