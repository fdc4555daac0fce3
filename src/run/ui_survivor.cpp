/*
 * Counts rescued survivors for the label and copies the count to the static result_survivor, which
 * outlives this object for the result screens' awards.
 */
#include "run/ui_survivor.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/counter_mode.h"
#include "run/game_controller.h"

namespace game {

void UiSurvivor::declare(platform::ClassBuilder<UiSurvivor>& c) {
  c.order(10).op("displayNum", &UiSurvivor::displayNum);
}

void UiSurvivor::start() {
  if (!counter_in_mode(object(), "img_survivor", {"help"})) return;
  gc = component_of<GameController>(find("game_controller"));
  ui_survivor = object().get<platform::Text>();
  // Clears the earlier run's count, so a run without a rescue earns nothing for survivors.
  result_survivor = 0;
  displayNum();
}

void UiSurvivor::SurvivorNum(int add) {
  survivor_num += add;
  result_survivor = survivor_num;
  displayNum();
}

void UiSurvivor::displayNum() {
  if (ui_survivor && gc)
    ui_survivor->set_text(std::to_string(survivor_num) + " / " + std::to_string(gc->MaxSurvivor()));
}

}  // namespace game
