/*
 * Hides a rule page that does not fit GM::game_mode, or fills in its number from GM::game_level.
 */
#include "frontend/rule_page.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr int kUnknownLevel = 99;
}  // namespace

void show_rule_page(platform::Object& page, const RulePageSpec& settings) {
  bool serves = false;
  // An unused place is null and must be skipped first, as a std::string cannot be compared with a
  // null pointer.
  for (const char* mode : settings.modes) serves = serves || (mode && GM::game_mode == mode);
  if (!serves) {
    page.set_active(false);
    return;
  }
  if (!settings.shows_number) return;
  const int level = GM::game_level;
  // Level 3 reads by_level[2], which is 25 on the collect page; the range check keeps the index
  // inside the six entries.
  const int number = level >= 1 && level <= 6 ? settings.by_level[level - 1] : kUnknownLevel;
  if (auto* txt = component_of<platform::Text>(page.find_child("txt_num"))) txt->set_text(std::to_string(number));
}

}  // namespace game
