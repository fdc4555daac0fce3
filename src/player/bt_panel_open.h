#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A button that shows a panel and stops time.
class BtPanelOpen : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPanelOpen>& c);
  /// Stops time, then shows the panel.
  void panelOpen();

  platform::Object* panel = nullptr;  ///< The panel the button shows.
};

}  // namespace game
