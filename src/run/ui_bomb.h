#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

class GameController;

/// The bomb counter: bombs still to plant.
class UiBomb : public platform::Behaviour {
 public:
  /// Bombs planted in the last run; carried to the result screens.
  static inline int result_bomb = 0;

  static void declare(platform::ClassBuilder<UiBomb>& c);
  void start() override;

  /// Bombs still to plant.
  int BombNum() const { return bomb_num; }
  /// Adds to the bombs still to plant (-1 plants one) and counts the planted ones.
  void BombNum(int add);
  /// Shows the bombs still to plant.
  void displayNum();

 private:
  int bomb_num = 0;
  platform::Text* ui_bomb = nullptr;
  GameController* gc = nullptr;
};

}  // namespace game
