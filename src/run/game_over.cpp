#include "run/game_over.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "run/game_clear.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"
#include "state/gm.h"

namespace game {

namespace {
// A game over pays twice a clear's rate per ten items, but only whole thirds of the survivors and
// whole pairs of bombs.
int over_mode_part(const std::string& mode) {
  if (mode == "collect" || mode == "daylight") return UiItem::result_item / 10 * 20;
  if (mode == "help") return UiSurvivor::result_survivor / 3 * 10;
  if (mode == "bomb") return UiBomb::result_bomb / 2 * 10;
  return 0;
}
}  // namespace

void GameOver::declare(platform::ClassBuilder<GameOver>& c) { c.op("upCoin", &GameOver::upCoin); }

void GameOver::start() {
  show_result_times(scene(), GM::game_level);
  coin = 10 + GM::game_level / 3 * 10;
  coin += over_mode_part(GM::game_mode);
  GM::addCoin(engine().prefs(), coin);
  show_award(scene(), coin);
}

void GameOver::upCoin() {
  GM::addCoin(engine().prefs(), coin);
  coin *= 2;
  show_award(scene(), coin);
}

}  // namespace game
