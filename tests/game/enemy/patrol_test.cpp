/*
 * Follows an enemy through sighting, chase, loss of the player and return to its route points. The
 * tests place the pieces, bake the navigation mesh where walking matters, step a first frame and
 * then wake the enemy, which would otherwise stand at speed 0. FindPlayer() tells whether the
 * chase is on, the agent's destination tells where the enemy is heading, and the player's
 * breathing sound goes with the chase.
 */
#include "game/enemy/enemy_fixture.h"

namespace game_test {

using Patrol = EnemyTest;

TEST_F(Patrol, SightReachesAsFarAsTheKindSeesWithTheBannerInTheRunsLanguage) {
  struct Case {
    const char* kind;      // the run's enemy kind
    const char* figure;    // its template
    float distance;
    const char* lang;
    bool seen;
  };
  // The knight sees at 14 but not at 17; the zombie sees at 10 but no longer at 14, and neither
  // does lumika. The run's kind and the template name are separate strings, "lumika chan" and
  // "lumika", so both are given.
  const Case cases[] = {
      {"knight", "knight", 14, "en", true},       {"zombie", "zombie", 14, "en", false},
      {"lumika chan", "lumika", 14, "en", false}, {"zombie", "zombie", 10, "jp", true},
      {"knight", "knight", 17, "en", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.distance));
    engine().open_scene("scene_escape");
    game::GM::game_enemy = c.kind;
    game::GM::lang = c.lang;
    ground();
    make_player({0, 0, c.distance});
    hud();
    platform::Object& e = enemy({0, 0, 0}, 0, c.figure);
    frames(2);
    EXPECT_EQ(ec(e).FindPlayer(), c.seen);
    EXPECT_EQ(breathing(), c.seen);
    if (c.seen) {
      EXPECT_EQ(banner_text(), std::string(c.lang) == "jp" ? "見つかった！" : "Found me!");
    }
  }
}

TEST_F(Patrol, AWallHidesThePlayerButTheEnemySeesBehindItself) {
  ground();
  box("wall", {-5, 0, 4}, {5, 3, 4.2f});
  make_player({0, 0, 8});
  hud();
  platform::Object& walled = enemy({0, 0, 0});
  platform::Object& turned_away = enemy({0, 0, 12});  // faces +z, away from the player
  frames(2);
  EXPECT_FALSE(ec(walled).FindPlayer());
  EXPECT_TRUE(ec(turned_away).FindPlayer());
}

TEST_F(Patrol, OneEnemyDoesNotHideThePlayerFromAnother) {
  ground();
  make_player({0, 0, 8});
  hud();
  enemy({0, 0, 4});
  // All three stand on the line x = 0, with the other enemy exactly halfway along the ray to the
  // player.
  platform::Object& behind = enemy({0, 0, 0});
  frames(2);
  EXPECT_TRUE(ec(behind).FindPlayer());
}

TEST_F(Patrol, AChasingEnemyFollowsThePlayerAndPassesRoutePointsOnItsWay) {
  ground();
  route_point({0, 0, 3});
  make_player({0, 0, 9});
  hud();
  platform::Object& e = enemy({0, 0, 0});
  scene().nav().bake();
  frames(1);
  wake(e);
  seconds(1.5f);  // through the route point's trigger, 3 units ahead
  EXPECT_TRUE(ec(e).FindPlayer());
  EXPECT_GT(e.transform().position().z, 3.5f);
  move_player({4, 0, 9});
  frames(2);
  // Exactly 0: while the player is in sight, the destination is the player's current position,
  // renewed as the player moves.
  EXPECT_EQ(flat_distance(agent(e).destination(), {4, 0, 9}), 0);
}

TEST_F(Patrol, BehindAWallTheEnemyGivesUpOnceItReachesWhereItLastSawThePlayer) {
  ground();
  box("wall", {-10, 0, 5}, {10, 3, 5.2f});
  const platform::Vec3 route{-8, 0, -8};
  // The only route point, so whichever way the next one is drawn, the destination after the chase
  // is known.
  route_point(route);
  make_player({3, 0, 3});
  hud();
  platform::Object& e = enemy({0, 0, -5});
  scene().nav().bake();
  frames(1);
  wake(e);
  frames(2);
  // About 8.5 units apart, within the zombie's sight. The rest of the test needs a running chase,
  // hence the assert.
  ASSERT_TRUE(ec(e).FindPlayer());
  move_player({3, 0, 10});  // behind the wall
  frames(10);
  EXPECT_TRUE(ec(e).FindPlayer()) << "still walking to the last place it saw the player";
  EXPECT_LT(flat_distance(agent(e).destination(), {3, 0, 3}), 0.01f);
  // Waits for the end of the chase rather than a fixed time, but for less than 6 s, so that an
  // endless chase fails instead of hanging.
  int frame = 0;
  while (ec(e).FindPlayer() && ++frame < 6 * 30) frames(1);
  EXPECT_FALSE(ec(e).FindPlayer());
  EXPECT_LT(flat_distance(e.transform().position(), {3, 0, 3}), 1.0f) << "gives up where it last saw the player";
  EXPECT_FALSE(breathing());
  EXPECT_LT(flat_distance(agent(e).destination(), route), 0.01f);
}

TEST_F(Patrol, InTheOpenAnEnemyThatLostThePlayerKeepsChasingUntilARoutePointTakesIt) {
  ground();
  const platform::Vec3 route{10, 0, 8};
  route_point(route);
  make_player({0, 0, 8});
  hud();
  platform::Object& e = enemy({0, 0, 0});
  scene().nav().bake();
  frames(1);
  wake(e);
  frames(2);
  move_player({0, 0, 28});  // out of reach of the ray: it hits nothing
  // Time enough to reach the last sighting at z = 8. Unlike behind a wall, arriving there does not
  // end the chase.
  seconds(4);
  EXPECT_LT(flat_distance(e.transform().position(), {0, 0, 8}), 1.0f);
  EXPECT_TRUE(ec(e).FindPlayer());
  EXPECT_TRUE(breathing());
  // Standing still, the stuck check sends it to the route point, whose trigger ends the chase.
  seconds(10);
  EXPECT_FALSE(ec(e).FindPlayer());
  EXPECT_FALSE(breathing());
  EXPECT_LT(flat_distance(e.transform().position(), route), 1.5f);
}

TEST_F(Patrol, AnEnemyThatHardlyMovedForFiveSecondsTakesANewRoutePoint) {
  ground();
  for (int i = 0; i < 10; ++i) {
    // 0.628 is about a tenth of a full turn, so the ten points form a ring of radius 25, too far
    // for the walker to arrive before the check.
    const float a = i * 0.628f;
    route_point({25 * std::cos(a), 0, 25 * std::sin(a)});
  }
  platform::Object& waiting = enemy({0, 0, 0});
  platform::Object& walking = enemy({0, 0, 2});
  scene().nav().bake();
  frames(1);
  wake(walking);
  const platform::Vec3 waiting_first = agent(waiting).destination();
  const platform::Vec3 walking_first = agent(walking).destination();
  // With the first frame this makes 149, one short of 5 s; the four below carry the count past
  // 150.
  frames(5 * 30 - 2);
  EXPECT_EQ(agent(waiting).destination(), waiting_first);
  frames(4);  // the check after 5 s: with this seed the draw falls on another point
  // A redraw may also pick the same point. Any extra use of the engine's random numbers before
  // this can change the draw and fail the test although the check works.
  EXPECT_NE(agent(waiting).destination(), waiting_first);
  EXPECT_EQ(agent(walking).destination(), walking_first);
}

}  // namespace game_test
