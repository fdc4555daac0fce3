#pragma once
#include <cstdint>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A mansion button, or its key, that hides a panel, restarts time and saves the game state.
class BtPanelCloseMansion : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPanelCloseMansion>& c);
  /// Closes on the key's release (or the back key, on Android); this runs while time is stopped too.
  void update() override;
  /// Restarts time, saves, then hides the panel.
  void panelClose();

  platform::Object* panel = nullptr;  ///< The panel hidden.
  std::string key_name;               ///< The key that closes the panel.
  bool back_key = false;              ///< The phone's back key closes it too (Android only).

 protected:
  /// Notes the frame in which the panel was shown.
  void on_activity_changed() override;

 private:
  // The key that showed the panel in this frame is not also the key that closes it.
  std::uint64_t shown_frame = 0;
};

}  // namespace game
