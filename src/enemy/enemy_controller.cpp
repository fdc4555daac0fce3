#include "enemy/enemy_controller.h"

#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "player/player.h"
#include "run/component_of.h"
#include "run/message.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr float kKnightSight = 16;
constexpr float kArrivalRadius = 1.0f;
constexpr float kStuckPeriod = 5;
constexpr float kStuckDistance = 0.5f;
// A short tick when an enemy spots the player: felt, not startling.
constexpr int kSightedBuzzMs = 120;
}  // namespace

void EnemyController::start() {
  player = find_with_tag("Player");
  player_script = component_of<Player>(player);
  route_point = find_all_with_tag("RoutePoint");
  agent = object().get<platform::NavAgent>();
  message = component_of<Message>(find("message"));
  RandomRoutePoint();
  old_pos = transform().position();
  if (GM::game_enemy == "knight") ray_target_distance = kKnightSight;
}

void EnemyController::update() {
  checkPlayer();
  checkMyPostion();
  // A chasing enemy walks to a closed door and breaks it; a patrolling one keeps to open doors.
  if (agent) agent->set_passes_closed_doors(find_player);
}

void EnemyController::ChangeRoutePoint() {
  if (glm::distance(transform().position(), target_point) >= kArrivalRadius) return;
  if (find_player) {
    find_player = false;
    if (player_script) player_script->offBreath();
  }
  RandomRoutePoint();
}

// Draws among the route points the enemy can walk to now: a patrol keeps to open doors.
// The current point may be drawn again: the enemy then waits for the next draw.
void EnemyController::RandomRoutePoint() {
  // Kept between draws: an enemy shut in a room draws every frame.
  route_places.clear();
  for (const platform::Object* p : route_point) route_places.push_back(p->transform().position());
  const std::vector<std::uint8_t> reached = scene().nav().reaches(transform().position(), route_places, find_player);
  reachable.clear();
  for (std::size_t i = 0; i < route_point.size(); ++i)
    if (reached[i]) reachable.push_back(route_point[i]);
  if (reachable.empty()) return;
  const int i = engine().random().range(0, static_cast<int>(reachable.size()));
  target_point = reachable[i]->transform().position();
  if (agent) agent->set_destination(target_point);
}

// No view cone: the ray's length and whatever stands in between are the only limits.
void EnemyController::checkPlayer() {
  if (!player) return;
  const platform::Vec3 eye = transform().position() + platform::Vec3(0, kEnemyEyeHeight, 0);
  hit_target = scene().physics().raycast(eye, player->transform().position() - eye, ray_target_distance,
                                         platform::kSightMask);
  if (!hit_target) return;
  if (hit_target.object->tag() != "Player") {
    ChangeRoutePoint();
    return;
  }
  if (!find_player) {
    find_player = true;
    if (message) message->setMessage(GM::lang == "jp" ? "見つかった！" : "Found me!");
    if (player_script) player_script->onBreath();
    Options::vibrate(engine().vibrator(), kSightedBuzzMs);
  }
  target_point = hit_target.object->transform().position();
  if (agent) agent->set_destination(target_point);
}

void EnemyController::checkMyPostion() {
  second += time().delta_time;
  if (second <= kStuckPeriod) return;
  if (glm::distance(transform().position(), old_pos) < kStuckDistance) RandomRoutePoint();
  old_pos = transform().position();
  second = 0;
}

}  // namespace game
