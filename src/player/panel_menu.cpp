/*
 * Shows or hides its own object and sets the engine's time scale along with it: 0 while shown and
 * 1 once hidden, whatever the scale was before.
 */
#include "player/panel_menu.h"

#include "platform/core/engine.h"

namespace game {

void PanelMenu::declare(platform::ClassBuilder<PanelMenu>& c) {
  c.op("onPanel", &PanelMenu::onPanel).op("offPanel", &PanelMenu::offPanel);
}

void PanelMenu::onPanel() {
  engine().time().time_scale = 0;
  object().set_active(true);
}

void PanelMenu::offPanel() {
  engine().time().time_scale = 1;
  object().set_active(false);
}

}  // namespace game
