/*
 * Checks how an enemy's speed, voice and wake-up depend on the run's settings and on the player,
 * by building a small scene, stepping frames and reading the enemy's components. Level, mode and
 * kind are static GM fields, so they are set before the enemy is created. An enemy waits with
 * agent speed 0, and leaving the start area is what gives it its MySpeed().
 */
#include "enemy/enemy_start_area.h"
#include "game/enemy/enemy_fixture.h"

namespace game_test {

using Body = EnemyTest;

TEST_F(Body, EachLevelKindAndDaylightGiveTheRunSpeedWhileTheEnemyWaitsAtZero) {
  struct Case {
    int level;
    const char* mode;
    const char* kind;
    const char* figure;
    float speed;
  };
  // At the same level in 1 to 6, zombie and lumika are one faster than the knight: level 4 gives 4
  // against 3. Daylight wins over the level, even outside the range: level 7 gives 5 in daylight
  // but 3.5 in collect.
  const Case cases[] = {
      {1, "collect", "knight", "knight", 1}, {1, "collect", "zombie", "zombie", 2},
      {2, "collect", "knight", "knight", 2}, {2, "help", "lumika chan", "lumika", 3},
      {3, "bomb", "knight", "knight", 2},    {3, "collect", "zombie", "zombie", 3},
      {4, "collect", "knight", "knight", 3}, {4, "collect", "zombie", "zombie", 4},
      {5, "collect", "knight", "knight", 3}, {5, "collect", "lumika chan", "lumika", 4},
      {6, "collect", "knight", "knight", 4}, {6, "collect", "lumika chan", "lumika", 5},
      {1, "daylight", "knight", "knight", 5}, {6, "daylight", "zombie", "zombie", 5},
      {0, "collect", "zombie", "zombie", 3.5f},  // outside 1..6: the template's own speed
      {7, "collect", "knight", "knight", 3.5f},  {7, "daylight", "knight", "knight", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.mode + " " + c.kind);
    game::GM::game_level = c.level;
    game::GM::game_mode = c.mode;
    game::GM::game_enemy = c.kind;
    platform::Object& e = enemy({0, 0, 0}, 0, c.figure);
    frames(1);
    EXPECT_FLOAT_EQ(e.get<game::Enemy>()->MySpeed(), c.speed);
    EXPECT_EQ(agent(e).speed(), 0);
  }
}

TEST_F(Body, AnEnemyIsHeardOnThePlayersFloorOrWhileChasing) {
  struct Case {
    float height;  // of the enemy above the player
    bool hidden;   // a wall stands between them, so it does not chase
    bool muted;
  };
  // A gap of 2.0 up or down still counts as the player's floor and 2.5 does not. The last row is
  // 2.5 up and yet heard, because with no wall the enemy chases.
  const Case cases[] = {{2.0f, true, false}, {-2.0f, true, false}, {2.5f, true, true},
                        {-2.5f, true, true}, {2.5f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height) + (c.hidden ? " hidden" : " in sight"));
    engine().open_scene("scene_escape");
    make_player({0, 10, 0});
    hud();
    // From y 0 to 20 the wall covers the player at 10 and enemies from 7.5 to 12.5.
    if (c.hidden) box("wall", {-3, 0, 2}, {3, 20, 2.2f});
    platform::Object& e = enemy({0, 10 + c.height, 5});
    frames(2);
    EXPECT_EQ(ec(e).FindPlayer(), !c.hidden);
    EXPECT_EQ(voice(e).mute(), c.muted);
    EXPECT_TRUE(voice(e).is_playing()) << "the voice loops from the start, muted or not";
  }
}

TEST_F(Body, LeavingTheStartAreaWakesEveryEnemyOnceAndRemovesTheArea) {
  game::GM::game_level = 4;
  ground();
  make_player({0, 0, 0});
  hud();
  platform::Object& area = object("enemy_start_area", "", {0, 0, 0});
  area.set_layer(9);
  auto& trigger = area.add<platform::BoxCollider>();
  trigger.set_trigger(true);
  // Reaches 2 units from the origin in x and z, so (1, 1) stays inside and x = 5 is out.
  trigger.set_size({4, 3, 4});
  add<game::EnemyStartArea>(area);
  platform::Object& a = enemy({20, 0, 20});
  platform::Object& b = enemy({-20, 0, 20});
  frames(3);
  EXPECT_EQ(agent(a).speed(), 0);
  move_player({1, 0, 1});  // still inside
  frames(3);
  EXPECT_EQ(agent(a).speed(), 0);
  move_player({5, 0, 0});
  frames(2);
  EXPECT_EQ(agent(a).speed(), 4);
  EXPECT_EQ(agent(b).speed(), 4);
  EXPECT_EQ(scene().find("enemy_start_area"), nullptr);
  // A marker speed: a second wake-up would put it back to 4.
  agent(a).set_speed(1);
  move_player({0, 0, 0});  // back in: the area is gone
  frames(3);
  EXPECT_EQ(agent(a).speed(), 1);
}

}  // namespace game_test
