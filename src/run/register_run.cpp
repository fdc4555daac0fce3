/*
 * Enters the run's behaviours in the registry, pairing each type with a string name.
 */
#include "game/register_game.h"
#include "platform/core/registry.h"
#include "run/bomb_setting.h"
#include "run/bomb_text.h"
#include "run/captions.h"
#include "run/clock.h"
#include "run/exit.h"
#include "run/game_clear.h"
#include "run/game_over.h"
#include "run/game_over_img.h"
#include "run/game_controller.h"
#include "run/get_item.h"
#include "run/get_survivor.h"
#include "run/make_enemy.h"
#include "run/make_survivor.h"
#include "run/message.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"

namespace game {

// Each string equals its class name, but nothing ties the two together: renaming a class leaves
// the registered name as it was. A behaviour added to the run needs its own line here and its
// header above. The classes describe their ops and fields in their own static declare, so a new op
// or field needs no change in this list.
void register_run(platform::Registry& r) {
  r.add_declared<GameController>("GameController");
  r.add_declared<Captions>("Captions");
  r.add_declared<MakeEnemy>("MakeEnemy");
  r.add_declared<MakeSurvivor>("MakeSurvivor");
  r.add_declared<GetItem>("GetItem");
  r.add_declared<GetSurvivor>("GetSurvivor");
  r.add_declared<BombSetting>("BombSetting");
  r.add_declared<BombText>("BombText");
  r.add_declared<Clock>("Clock");
  r.add_declared<UiItem>("UiItem");
  r.add_declared<UiSurvivor>("UiSurvivor");
  r.add_declared<UiBomb>("UiBomb");
  r.add_declared<Exit>("Exit");
  r.add_declared<Message>("Message");
  r.add_declared<GameClear>("GameClear");
  r.add_declared<GameOver>("GameOver");
  r.add_declared<GameOverImg>("GameOverImg");
}

}  // namespace game
