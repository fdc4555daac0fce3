#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

class GameController;

/// The survivor counter: survivors rescued against the survivors the exit needs.
class UiSurvivor : public platform::Behaviour {
 public:
  /// Survivors rescued in the last run; carried to the result screens.
  static inline int result_survivor = 0;

  static void declare(platform::ClassBuilder<UiSurvivor>& c);
  void start() override;

  /// Survivors rescued so far.
  int SurvivorNum() const { return survivor_num; }
  /// Adds to the survivors rescued (it does not replace the count).
  void SurvivorNum(int add);
  /// Shows "count / needed".
  void displayNum();

 private:
  int survivor_num = 0;
  platform::Text* ui_survivor = nullptr;
  GameController* gc = nullptr;
};

}  // namespace game
