/*
 * Starts the menu at level 2 and turns a picked index directly into GM::game_level.
 */
#include "frontend/select_level.h"

#include "frontend/menu_entries.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr int kLevels = 6;
}  // namespace

void SelectLevel::declare(platform::ClassBuilder<SelectLevel>& c) {
  c.op("changeLevel", &SelectLevel::changeLevel).op("addHell", &SelectLevel::addHell);
}

void SelectLevel::start() {
  dd = object().get<platform::Dropdown>();
  if (dd) dd->set_value(1);
  // Set outside the dropdown check, so the run has a valid level even without a menu.
  GM::game_level = 2;
  if (GM::level_hell && dd) dd->add_option("HELL");
  if (dd) dd->refresh_shown_value();
}

void SelectLevel::changeLevel(int value) {
  // Position decides the level, so "HELL" has to be the sixth entry: index 5 gives level 6.
  if (value >= 0 && value < kLevels) GM::game_level = value + 1;
}

void SelectLevel::addHell() { append_entry(dd, "HELL"); }

}  // namespace game
