#include "player/bt_panel_close_mansion.h"

#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"
#include "platform/input/input.h"
#include "state/gm.h"

namespace game {

void BtPanelCloseMansion::declare(platform::ClassBuilder<BtPanelCloseMansion>& c) {
  c.field("panel", &BtPanelCloseMansion::panel)
      .field("key_name", &BtPanelCloseMansion::key_name)
      .op("panelClose", &BtPanelCloseMansion::panelClose);
}

void BtPanelCloseMansion::update() {
  if (input().get_key_up(key_name)) panelClose();
}

void BtPanelCloseMansion::panelClose() {
  engine().time().time_scale = 1;
  GM::dataSave(engine().prefs());
  if (panel) panel->set_active(false);
}

}  // namespace game
