#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Object;
}

namespace game {

/// The buttons that open and close the options panel. Neither touches the time scale:
/// on the title time runs, and in a run the menu panel below keeps it stopped.
class BtOptions : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtOptions>& c);
  /// Shows the panel.
  void openOptions();
  /// Hides the panel; every change on it is saved already.
  void closeOptions();

  platform::Object* panel = nullptr;  ///< The options panel.
};

}  // namespace game
