#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A panel that shows and hides itself, stopping time while shown; it does not save.
class PanelMenu : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<PanelMenu>& c);
  /// Stops time, then shows the panel.
  void onPanel();
  /// Restarts time, then hides the panel.
  void offPanel();
};

}  // namespace game
