/*
 * Counts down the bombs left to plant and counts up result_bomb, which GameClear and GameOver
 * read. Where counter_in_mode refuses, start leaves result_bomb as it was.
 */
#include "run/ui_bomb.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/counter_mode.h"
#include "run/game_controller.h"

namespace game {

void UiBomb::declare(platform::ClassBuilder<UiBomb>& c) { c.order(10).op("displayNum", &UiBomb::displayNum); }

void UiBomb::start() {
  if (!counter_in_mode(object(), "img_bomb", {"bomb"})) return;
  gc = component_of<GameController>(find("game_controller"));
  ui_bomb = object().get<platform::Text>();
  if (gc) bomb_num = gc->MaxBomb();
  result_bomb = 0;
  displayNum();
}

void UiBomb::BombNum(int add) {
  bomb_num += add;
  // The opposite sign keeps the sum constant: from 5 and 0, BombNum(-1) gives 4 and 1.
  result_bomb -= add;
  displayNum();
}

void UiBomb::displayNum() {
  if (ui_bomb) ui_bomb->set_text(std::to_string(bomb_num));
}

}  // namespace game
