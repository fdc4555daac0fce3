#include "player/bt_panel_open_mansion.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "run/component_of.h"

// The skill button arrives with the visionjack skill; until then no use can be running.
#if __has_include("player/bt_skill.h")
#include "player/bt_skill.h"
#define NOCTARA_HAS_BT_SKILL 1
#endif

namespace game {

void BtPanelOpenMansion::declare(platform::ClassBuilder<BtPanelOpenMansion>& c) {
  c.field("panel", &BtPanelOpenMansion::panel)
      .field("other_panel", &BtPanelOpenMansion::other_panel)
      .field("key_name", &BtPanelOpenMansion::key_name)
      .op("panelOpen", &BtPanelOpenMansion::panelOpen);
}

void BtPanelOpenMansion::start() {
#ifdef NOCTARA_HAS_BT_SKILL
  bt_skill = component_of<BtSkill>(find("bt_skill"));
#endif
}

bool BtPanelOpenMansion::skill_in_use() const {
#ifdef NOCTARA_HAS_BT_SKILL
  return bt_skill && bt_skill->UseSkill();
#else
  return false;
#endif
}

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
