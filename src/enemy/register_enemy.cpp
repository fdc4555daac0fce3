/*
 * Enters the enemy-side behaviours in the registry, each under a string equal to its class name;
 * renaming a class leaves its registered name unchanged until the string is edited too.
 */
#include "enemy/enemy.h"
#include "enemy/enemy_controller.h"
#include "enemy/enemy_start_area.h"
#include "enemy/heart_beat.h"
#include "enemy/main_camera.h"
#include "enemy/route_point.h"
#include "game/register_game.h"
#include "platform/core/registry.h"

namespace game {

void register_enemy(platform::Registry& r) {
  r.add_declared<HeartBeat>("HeartBeat");
  r.add_declared<EnemyController>("EnemyController");
  r.add_declared<RoutePoint>("RoutePoint");
  r.add_declared<Enemy>("Enemy");
  r.add_declared<EnemyStartArea>("EnemyStartArea");
  r.add_declared<MainCamera>("MainCamera");
}

}  // namespace game
