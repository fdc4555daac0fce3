#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A mansion button, or its key, that hides a panel, restarts time and saves the game state.
class BtPanelCloseMansion : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPanelCloseMansion>& c);
  /// Closes on the key's release; this runs while time is stopped too.
  void update() override;
  /// Restarts time, saves, then hides the panel.
  void panelClose();

  platform::Object* panel = nullptr;  ///< The panel hidden.
  std::string key_name;               ///< The key that closes the panel.
};

}  // namespace game
