/*
 * Passes a trigger entry on to the entering object's own EnemyController; other tags, and enemies
 * without that controller, are ignored.
 */
#include "enemy/route_point.h"

#include "enemy/enemy_controller.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace game {

void RoutePoint::on_trigger_enter(platform::Collider& other) {
  if (other.object().tag() != "Enemy") return;
  if (auto* ec = other.object().get<EnemyController>()) ec->ChangeRoutePoint();
}

}  // namespace game
