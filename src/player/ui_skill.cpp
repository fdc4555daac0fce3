/*
 * Writes the player's count of skill uses into the text on its own object, at start and on each
 * displayNum call. It does not watch the count, so whoever changes it must call displayNum
 * afterwards.
 */
#include "player/ui_skill.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "player/player.h"
#include "run/component_of.h"

namespace game {

void UiSkill::declare(platform::ClassBuilder<UiSkill>& c) { c.op("displayNum", &UiSkill::displayNum); }

void UiSkill::start() {
  ui_skill = object().get<platform::Text>();
  player = component_of<Player>(find_with_tag("Player"));
  displayNum();
}

void UiSkill::displayNum() {
  if (ui_skill && player) ui_skill->set_text(std::to_string(player->SkillNum()));
}

}  // namespace game
