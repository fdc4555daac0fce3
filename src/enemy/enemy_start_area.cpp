/*
 * Waits for the player to leave its trigger, then wakes the enemies, passes the event to the skill
 * if there is one and destroys its own object.
 */
#include "enemy/enemy_start_area.h"

#include "enemy/wake_enemies.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "player/bt_skill.h"
#include "run/component_of.h"

namespace game {

void EnemyStartArea::start() { bt_skill = component_of<BtSkill>(find("bt_skill")); }

void EnemyStartArea::on_trigger_exit(platform::Collider& other) {
  // An exit reported after the destroy below must not wake the enemies again.
  if (other.object().tag() != "Player" || object().destroyed()) return;
  wake_enemies(find_all_with_tag("Enemy"));
  if (bt_skill) bt_skill->FirstUse(true);
  destroy(object());
}

}  // namespace game
