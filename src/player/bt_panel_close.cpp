#include "player/bt_panel_close.h"

#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"
#include "state/gm.h"

namespace game {

void BtPanelClose::declare(platform::ClassBuilder<BtPanelClose>& c) {
  c.field("panel", &BtPanelClose::panel).op("panelClose", &BtPanelClose::panelClose);
}

// Settings changed on a panel live only in the game state until this save.
void BtPanelClose::panelClose() {
  engine().time().time_scale = 1;
  GM::dataSave(engine().prefs());
  if (panel) panel->set_active(false);
}

}  // namespace game
