#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Dropdown;
}

namespace game {

/// The enemy menu: "ZOMBIE" from the scene, the bought kinds appended; picked by caption.
class SelectEnemy : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<SelectEnemy>& c);
  /// Chooses "zombie" and appends the unlocked kinds in their fixed order.
  void start() override;

  /// The player picked an entry: the selected caption names the enemy kind.
  void changeMode(int value);
  /// Appends "KNIGHT".
  void addKnight();
  /// Appends "LUMIKA CHAN".
  void addLumikaChan();

 private:
  platform::Dropdown* dd = nullptr;
};

}  // namespace game
