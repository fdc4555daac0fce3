#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/physics/raycast.h"

namespace platform {
class NavAgent;
}

namespace game {

class Message;
class Player;

/// Height of an enemy's eye above its origin: where its sight ray starts and where its view is seen from.
inline constexpr float kEnemyEyeHeight = 1.8f;

/// An enemy's decision cycle: walks to random route points, looks for the player with one ray a frame and chases.
class EnemyController : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<EnemyController>&) {}
  void start() override;
  /// The sight test, then the stuck check.
  void update() override;

  /// The pursuit flag: true from the first sighting until the enemy gives up.
  bool FindPlayer() const { return find_player; }
  /// The arrival test: within 1.0 of the destination, gives up any chase and picks a new route point.
  void ChangeRoutePoint();

 private:
  void RandomRoutePoint();
  void checkPlayer();
  void checkMyPostion();

  platform::Object* player = nullptr;
  Player* player_script = nullptr;
  std::vector<platform::Object*> route_point;
  std::vector<platform::Vec3> route_places;     // where route_point stand, at the last draw
  std::vector<platform::Object*> reachable;     // those of route_point the last draw could choose
  platform::NavAgent* agent = nullptr;
  platform::Vec3 target_point{0};
  float ray_target_distance = 12;
  platform::RayHit hit_target;
  bool find_player = false;
  Message* message = nullptr;
  float second = 0;
  platform::Vec3 old_pos{0};
};

}  // namespace game
