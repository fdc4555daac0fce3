#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Dropdown;
}

namespace game {

/// The level menu: levels 1 to 5 from the scene, "HELL" appended once unlocked.
class SelectLevel : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<SelectLevel>& c);
  /// Selects level 2 and appends "HELL" if it is unlocked.
  void start() override;

  /// The player picked an entry: index 0 to 5 is level 1 to 6.
  void changeLevel(int value);
  /// Appends "HELL" (bought just now).
  void addHell();

 private:
  platform::Dropdown* dd = nullptr;
};

}  // namespace game
