#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

class BtSkill;
class GameController;

/// A mansion button, or its key, that shows a panel, hides another and stops time.
class BtPanelOpenMansion : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPanelOpenMansion>& c);
  /// Finds the skill button and the run controller; listens for the app going away if asked to.
  void start() override;
  /// Opens on the key's release, unless a visionjack use runs; the back key opens a hidden panel.
  void update() override;
  /// Stops time, shows the panel and hides the other one; nothing once the run is ending.
  void panelOpen();

  platform::Object* panel = nullptr;        ///< The panel shown.
  platform::Object* other_panel = nullptr;  ///< The panel hidden at the same time.
  std::string key_name;                     ///< The key that opens the panel.
  bool back_key = false;                    ///< The phone's back key opens it too (Android only).
  bool open_when_away = false;              ///< Opens when the app loses focus or goes to the background.

 protected:
  void on_detached() override;

 private:
  bool skill_in_use() const;
  BtSkill* bt_skill = nullptr;
  GameController* gc = nullptr;
  bool listening = false;  // subscribed to the app's lifecycle
};

}  // namespace game
