#pragma once
// The six unlocks of the title screen.
#include "frontend/select_enemy.h"
#include "frontend/select_level.h"
#include "frontend/select_mode.h"
#include "frontend/unlock_button.h"

namespace game {

namespace unlock {
/// Calls an append operation of the menu behaviour on a menu object, if it has one.
template <class Menu, void (Menu::*Append)()>
void append_to(platform::Object& menu) {
  if (Menu* m = menu.get<Menu>()) (m->*Append)();
}

/// Price, flag and menu entry of each unlock.
inline constexpr UnlockSpec hell{400, &GM::level_hell, "select_level", &append_to<SelectLevel, &SelectLevel::addHell>};
inline constexpr UnlockSpec help{600, &GM::mode_help, "select_mode", &append_to<SelectMode, &SelectMode::addHelp>};
inline constexpr UnlockSpec bomb{600, &GM::mode_bomb, "select_mode", &append_to<SelectMode, &SelectMode::addBomb>};
inline constexpr UnlockSpec daylight{800, &GM::mode_daylight, "select_mode",
                                     &append_to<SelectMode, &SelectMode::addDaylight>};
inline constexpr UnlockSpec knight{400, &GM::enemy_knight, "select_enemy",
                                   &append_to<SelectEnemy, &SelectEnemy::addKnight>};
inline constexpr UnlockSpec lumika{800, &GM::enemy_lumika, "select_enemy",
                                   &append_to<SelectEnemy, &SelectEnemy::addLumikaChan>};
}  // namespace unlock

using BuyHell = UnlockButton<unlock::hell>;           ///< Level 6, "HELL".
using BuyHelp = UnlockButton<unlock::help>;           ///< Mode "HELP".
using BuyBomb = UnlockButton<unlock::bomb>;           ///< Mode "BOMB".
using BuyDaylight = UnlockButton<unlock::daylight>;   ///< Mode "DAYLIGHT".
using BuyKnight = UnlockButton<unlock::knight>;       ///< Enemy "KNIGHT".
using BuyLumikaChan = UnlockButton<unlock::lumika>;   ///< Enemy "LUMIKA CHAN".

}  // namespace game
