/*
 * Resets the run's mode to "collect" when the menu starts, then sets GM::game_mode from the picked
 * caption through kModes.
 */
#include "frontend/select_mode.h"

#include "frontend/menu_entries.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr CaptionValue kModes[] = {
    {"COLLECT", "collect"}, {"HELP", "help"}, {"BOMB", "bomb"}, {"DAYLIGHT", "daylight"}};
}  // namespace

void SelectMode::declare(platform::ClassBuilder<SelectMode>& c) {
  c.op("changeMode", &SelectMode::changeMode)
      .op("addHelp", &SelectMode::addHelp)
      .op("addBomb", &SelectMode::addBomb)
      .op("addDaylight", &SelectMode::addDaylight);
}

void SelectMode::start() {
  GM::game_mode = "collect";
  dd = object().get<platform::Dropdown>();
  if (!dd) return;
  // Locked modes leave no gap: with only bomb unlocked, "BOMB" directly follows the scene's
  // entries.
  if (GM::mode_help) dd->add_option("HELP");
  if (GM::mode_bomb) dd->add_option("BOMB");
  if (GM::mode_daylight) dd->add_option("DAYLIGHT");
  dd->refresh_shown_value();
}

// The index is ignored because it does not identify a mode; the caption does.
void SelectMode::changeMode(int) {
  if (dd) pick_by_caption(*dd, kModes, GM::game_mode);
}

// A mode added later goes last, so adding "DAYLIGHT" and then "HELP" gives another order than
// start() would.
void SelectMode::addHelp() { append_entry(dd, "HELP"); }
void SelectMode::addBomb() { append_entry(dd, "BOMB"); }
void SelectMode::addDaylight() { append_entry(dd, "DAYLIGHT"); }

}  // namespace game
