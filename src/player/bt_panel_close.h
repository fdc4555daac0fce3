#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A button that hides a panel, restarts time and saves the game state.
class BtPanelClose : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPanelClose>& c);
  /// Restarts time, saves, then hides the panel.
  void panelClose();

  platform::Object* panel = nullptr;  ///< The panel the button hides.
};

}  // namespace game
