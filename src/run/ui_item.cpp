/*
 * Counts picked-up items and mirrors the count into the static result_item, from which GameClear
 * and GameOver work out their awards.
 */
#include "run/ui_item.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/counter_mode.h"
#include "run/game_controller.h"

namespace game {

void UiItem::declare(platform::ClassBuilder<UiItem>& c) { c.order(10).op("displayNum", &UiItem::displayNum); }

void UiItem::start() {
  if (!counter_in_mode(object(), "img_item", {"collect", "daylight"})) return;
  gc = component_of<GameController>(find("game_controller"));
  ui_item = object().get<platform::Text>();
  // Being static, it still holds the previous run's count until this reset.
  result_item = 0;
  displayNum();
}

void UiItem::ItemNum(int add) {
  item_num += add;
  result_item = item_num;
  displayNum();
}

void UiItem::displayNum() {
  // Stays unwritten without the controller, which supplies the needed number.
  if (ui_item && gc) ui_item->set_text(std::to_string(item_num) + " / " + std::to_string(gc->MaxItem()));
}

}  // namespace game
