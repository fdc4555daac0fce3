/*
 * Sets each agent's speed from its own Enemy's MySpeed(), skipping objects that lack either
 * component; list entries must be non-null.
 */
#include "enemy/wake_enemies.h"

#include "enemy/enemy.h"
#include "platform/nav/nav_agent.h"

namespace game {

void wake_enemies(const std::vector<platform::Object*>& enemies) {
  for (platform::Object* e : enemies) {
    auto* agent = e->get<platform::NavAgent>();
    auto* enemy = e->get<Enemy>();
    if (agent && enemy) agent->set_speed(enemy->MySpeed());
  }
}

}  // namespace game
