#include "player/bt_panel_open_mansion.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "player/bt_skill.h"
#include "run/component_of.h"

namespace game {

void BtPanelOpenMansion::declare(platform::ClassBuilder<BtPanelOpenMansion>& c) {
  c.field("panel", &BtPanelOpenMansion::panel)
      .field("other_panel", &BtPanelOpenMansion::other_panel)
      .field("key_name", &BtPanelOpenMansion::key_name)
      .op("panelOpen", &BtPanelOpenMansion::panelOpen);
}

void BtPanelOpenMansion::start() { bt_skill = component_of<BtSkill>(find("bt_skill")); }

bool BtPanelOpenMansion::skill_in_use() const { return bt_skill && bt_skill->UseSkill(); }

// A key released during a use is dropped, not kept for later.
void BtPanelOpenMansion::update() {
  if (input().get_key_up(key_name) && !skill_in_use()) panelOpen();
}

void BtPanelOpenMansion::panelOpen() {
  engine().time().time_scale = 0;
  if (panel) panel->set_active(true);
  if (other_panel) other_panel->set_active(false);
}

}  // namespace game
