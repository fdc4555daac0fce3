#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

class BtSkill;

/// A mansion button, or its key, that shows a panel, hides another and stops time.
class BtPanelOpenMansion : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPanelOpenMansion>& c);
  void start() override;
  /// Opens on the key's release, unless a visionjack use runs.
  void update() override;
  /// Stops time, shows the panel and hides the other one.
  void panelOpen();

  platform::Object* panel = nullptr;        ///< The panel shown.
  platform::Object* other_panel = nullptr;  ///< The panel hidden at the same time.
  std::string key_name;                     ///< The key that opens the panel.

 private:
  bool skill_in_use() const;
  BtSkill* bt_skill = nullptr;
};

}  // namespace game
