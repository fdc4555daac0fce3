#include "player/bt_panel_open_mansion.h"

#include "platform/core/engine.h"
#include "platform/device/back_key.h"
#include "platform/device/lifecycle.h"
#include "platform/input/input.h"
#include "player/bt_skill.h"
#include "run/component_of.h"
#include "run/game_controller.h"

namespace game {

void BtPanelOpenMansion::declare(platform::ClassBuilder<BtPanelOpenMansion>& c) {
  c.field("panel", &BtPanelOpenMansion::panel)
      .field("other_panel", &BtPanelOpenMansion::other_panel)
      .field("key_name", &BtPanelOpenMansion::key_name)
      .field("back_key", &BtPanelOpenMansion::back_key)
      .field("open_when_away", &BtPanelOpenMansion::open_when_away)
      .op("panelOpen", &BtPanelOpenMansion::panelOpen);
}

void BtPanelOpenMansion::start() {
  bt_skill = component_of<BtSkill>(find("bt_skill"));
  gc = component_of<GameController>(find("game_controller"));
  if (!open_when_away) return;
  // A phone call or another window must not cost the player the run: it pauses as the menu does.
  engine().lifecycle().subscribe(this, [this](platform::LifecycleEvent e) {
    if (e == platform::LifecycleEvent::FocusLost || e == platform::LifecycleEvent::Background) panelOpen();
  });
  listening = true;
  if (!engine().lifecycle().in_front()) panelOpen();  // the run began while the app was away
}

void BtPanelOpenMansion::on_detached() {
  if (listening) engine().lifecycle().unsubscribe(this);
}

bool BtPanelOpenMansion::skill_in_use() const { return bt_skill && bt_skill->UseSkill(); }

// A key released during a use is dropped, not kept for later. The back key of a shown panel is its close button's.
void BtPanelOpenMansion::update() {
  const bool back = back_key && engine().back_key().pressed(input());
  const bool hidden = !panel || !panel->active_self();
  if ((input().get_key_up(key_name) || (back && hidden)) && !skill_in_use()) panelOpen();
}

// From a capture, an explosion or an escape on, the run's end is under way: a panel would stop it.
void BtPanelOpenMansion::panelOpen() {
  if (gc && gc->ending() != RunEnd::None) return;
  engine().time().time_scale = 0;
  if (panel) panel->set_active(true);
  if (other_panel) other_panel->set_active(false);
}

}  // namespace game
