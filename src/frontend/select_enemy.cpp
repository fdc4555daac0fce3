/*
 * Resets the run's enemy to "zombie" when the menu starts, then lets the picked caption replace it
 * through kEnemies. Captions are used because an entry's index depends on what is unlocked:
 * without the knight, "LUMIKA CHAN" moves up one place.
 */
#include "frontend/select_enemy.h"

#include "frontend/menu_entries.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

namespace {
// These captions must equal the strings given to add_option, or a pick leaves GM::game_enemy as it
// was.
constexpr CaptionValue kEnemies[] = {{"ZOMBIE", "zombie"}, {"KNIGHT", "knight"}, {"LUMIKA CHAN", "lumika chan"}};
}  // namespace

void SelectEnemy::declare(platform::ClassBuilder<SelectEnemy>& c) {
  c.op("changeMode", &SelectEnemy::changeMode)
      .op("addKnight", &SelectEnemy::addKnight)
      .op("addLumikaChan", &SelectEnemy::addLumikaChan);
}

void SelectEnemy::start() {
  GM::game_enemy = "zombie";
  dd = object().get<platform::Dropdown>();
  if (!dd) return;
  if (GM::enemy_knight) dd->add_option("KNIGHT");
  if (GM::enemy_lumika) dd->add_option("LUMIKA CHAN");
  dd->refresh_shown_value();
}

void SelectEnemy::changeMode(int) {
  if (dd) pick_by_caption(*dd, kEnemies, GM::game_enemy);
}

void SelectEnemy::addKnight() { append_entry(dd, "KNIGHT"); }
void SelectEnemy::addLumikaChan() { append_entry(dd, "LUMIKA CHAN"); }

}  // namespace game
