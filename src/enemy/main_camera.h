#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class CanvasGroup;
}

namespace game {

class GameController;

/// Places the view: on the player's body, on an enemy's eye point during the skill, or frozen at a capture.
class MainCamera : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<MainCamera>& c);
  /// Gathers the enemies and keeps the offset that the scene set between camera and player.
  void start() override;
  /// Follows the body of the player or of the enemy looked through, once every body has moved.
  void late_update() override;

  /// Index of the enemy whose view is shown; -1 (or any index outside the list) shows the player's.
  void enemyNum(int num) { enemy_num = num; }
  /// The capture: every enemy stops, the view faces the enemy, and the run ends 0.8 s later.
  void lookEnemy(platform::Object& target);

 private:
  platform::Task gameOver();

  platform::Object* player = nullptr;
  std::vector<platform::Object*> enemys;
  platform::Vec3 offset_player{0};
  platform::Vec3 offset_enemy{0};
  int enemy_num = -1;
  bool catch_player = false;
  GameController* gc = nullptr;
  platform::CanvasGroup* hud = nullptr;  ///< The run's controls and counters, hidden at a capture.
};

}  // namespace game
