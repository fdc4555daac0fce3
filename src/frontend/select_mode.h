#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Dropdown;
}

namespace game {

/// The mode menu: "COLLECT" from the scene, the bought modes appended; picked by caption.
class SelectMode : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<SelectMode>& c);
  /// Chooses "collect" and appends the unlocked modes in their fixed order.
  void start() override;

  /// The player picked an entry: the selected caption names the mode.
  void changeMode(int value);
  /// Appends "HELP".
  void addHelp();
  /// Appends "BOMB".
  void addBomb();
  /// Appends "DAYLIGHT".
  void addDaylight();

 private:
  platform::Dropdown* dd = nullptr;
};

}  // namespace game
