#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The game-over screen: shows both times and pays a consolation of coins.
class GameOver : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GameOver>& c);
  /// Shows and pays, once.
  void start() override;

  /// The rewarded video's reward: pays the award once more and shows it doubled.
  void upCoin();

 private:
  int coin = 0;
};

}  // namespace game
