/*
 * Closes a panel from a button operation or from keys polled in update(); both ways end in
 * panelClose(), which also sets the time scale back to 1 and saves.
 */
#include "player/bt_panel_close_mansion.h"

#include "platform/core/engine.h"
#include "platform/device/back_key.h"
#include "platform/core/field_codecs.h"
#include "platform/input/input.h"
#include "state/gm.h"

namespace game {

void BtPanelCloseMansion::declare(platform::ClassBuilder<BtPanelCloseMansion>& c) {
  c.field("panel", &BtPanelCloseMansion::panel)
      .field("key_name", &BtPanelCloseMansion::key_name)
      .field("back_key", &BtPanelCloseMansion::back_key)
      .op("panelClose", &BtPanelCloseMansion::panelClose);
}

void BtPanelCloseMansion::on_activity_changed() {
  // Guarded because a change to inactive must not count as a showing.
  if (active_and_enabled()) shown_frame = engine().time().frame;
}

void BtPanelCloseMansion::update() {
  // Shown in frame 100, it ignores both keys until frame 101.
  if (shown_frame == time().frame) return;
  const bool back = back_key && engine().back_key().pressed(input());
  if (input().get_key_up(key_name) || back) panelClose();
}

void BtPanelCloseMansion::panelClose() {
  engine().time().time_scale = 1;
  GM::dataSave(engine().prefs());
  if (panel) panel->set_active(false);
}

}  // namespace game
