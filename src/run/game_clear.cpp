/*
 * Pays for a cleared run. start records the time, shows the best and current times, builds the
 * award and hands it to GM::addCoin before showing it. The award is 30 per level, plus a part from
 * the mode's result counter, plus a bonus on level 6. GameOver shares show_result_times and
 * show_award.
 */
#include "run/game_clear.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"
#include "state/gm.h"
#include "state/time_value.h"

namespace game {

namespace {
constexpr int kHellLevel = 6;
constexpr int kHellBonus = 150;
constexpr int kNoBestTime = 6000;

int clear_mode_part(const std::string& mode) {
  // Only whole tens count, as the integer division comes first: 27 items give 20.
  if (mode == "collect" || mode == "daylight") return UiItem::result_item / 10 * 10;
  if (mode == "help") return UiSurvivor::result_survivor * 10;
  if (mode == "bomb") return UiBomb::result_bomb * 10;
  return 0;
}
}  // namespace

void show_result_times(platform::Scene& scene, int level) {
  const int* best = GM::bestTime(level);
  if (auto* t = component_of<platform::Text>(scene.find("ui_best_time"))) t->set_text(format_time(best ? *best : kNoBestTime));
  if (auto* t = component_of<platform::Text>(scene.find("ui_game_time"))) t->set_text(format_time(GM::game_time));
}

void show_award(platform::Scene& scene, int coin) {
  if (auto* t = component_of<platform::Text>(scene.find("ui_coin"))) t->set_text(std::to_string(coin));
}

void GameClear::declare(platform::ClassBuilder<GameClear>& c) { c.op("upCoin", &GameClear::upCoin); }

void GameClear::start() {
  // Recorded before the times are shown, so a new best is already on the screen.
  GM::recordTime(engine().prefs(), GM::game_level, GM::game_time);
  show_result_times(scene(), GM::game_level);
  // Level 6 in "daylight" with 27 items: 180 + 20 + 150 = 350.
  coin += GM::game_level * 30;
  coin += clear_mode_part(GM::game_mode);
  if (GM::game_level == kHellLevel) coin += kHellBonus;
  GM::addCoin(engine().prefs(), coin);
  show_award(scene(), coin);
}

void GameClear::upCoin() {
  // Pays before doubling: an award of 100 adds another 100 and then shows 200.
  GM::addCoin(engine().prefs(), coin);
  coin *= 2;
  show_award(scene(), coin);
}

}  // namespace game
