#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

class Player;

/// The skill counter: the visionjack uses left.
class UiSkill : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<UiSkill>& c);
  void start() override;
  /// Writes the player's uses left into the label.
  void displayNum();

 private:
  platform::Text* ui_skill = nullptr;
  Player* player = nullptr;
};

}  // namespace game
