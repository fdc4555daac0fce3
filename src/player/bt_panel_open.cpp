/*
 * Sets the time scale to 0 and then shows the panel; with a null panel only time stops.
 */
#include "player/bt_panel_open.h"

#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"

namespace game {

void BtPanelOpen::declare(platform::ClassBuilder<BtPanelOpen>& c) {
  c.field("panel", &BtPanelOpen::panel).op("panelOpen", &BtPanelOpen::panelOpen);
}

void BtPanelOpen::panelOpen() {
  engine().time().time_scale = 0;
  if (panel) panel->set_active(true);
}

}  // namespace game
