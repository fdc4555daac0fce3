/*
 * Runs a built mansion through game time and checks the clock in the game state, the bomb
 * countdown label and the two endings that time alone brings about. The clock value is minutes
 * times 100 plus seconds, and the same form is handed to LastRun when the game-over scene opens.
 */
#include "game/run/mansion_fixture.h"
#include "run/last_run.h"

namespace game_test {

using RunClock = MansionTest;

// 65 seconds are 1 minute 5, stored as 1 * 100 + 5 = 105.
TEST_F(RunClock, TheRunTimeCountsMinutesAndSecondsIntoTheGameState) {
  build(2, "collect");
  run_for(65);
  EXPECT_EQ(game::GM::game_time, 105);
}

TEST_F(RunClock, AnOpenPanelFreezesTheClock) {
  build(2, "collect");
  seconds(10);
  const int before = game::GM::game_time;
  engine().time().time_scale = 0;
  seconds(60);
  EXPECT_EQ(game::GM::game_time, before);
  engine().time().time_scale = 1;
  seconds(2);
  EXPECT_GT(game::GM::game_time, before);
}

TEST_F(RunClock, TheBombCountdownShowsTheTimeLeftAndExplodesAtZero) {
  build(3, "bomb");
  EXPECT_EQ(label("ui_limit"), "LIMIT 07:00");
  run_for(1);
  EXPECT_EQ(label("ui_limit"), "LIMIT 06:59");
  run_for(59);
  EXPECT_EQ(label("ui_limit"), "LIMIT 06:00");
  run_for(60 * 6 - 1);  // 6:59
  EXPECT_EQ(label("ui_limit"), "LIMIT 00:01");
  run_for(1);
  EXPECT_EQ(label("ui_limit"), "LIMIT 00:00");
  EXPECT_EQ(the<platform::AudioSource>("game_controller").is_playing(), true);
  // The explosion has a delay: 0.7 s after zero the scene and LastRun are still untouched, and by
  // 0.9 s both have changed.
  seconds(0.7f);
  EXPECT_EQ(scene().name(), "");
  EXPECT_EQ(game::LastRun::way, game::LastRun::Way::None);
  seconds(0.2f);
  EXPECT_EQ(scene().name(), "scene_gameover");
  EXPECT_EQ(game::LastRun::way, game::LastRun::Way::Exploded);
  EXPECT_EQ(game::LastRun::game_time, 700);
  EXPECT_EQ(game::LastRun::mode, "bomb");
}

TEST_F(RunClock, SixtyMinutesEndEveryRunInAnExplosion) {
  build(2, "collect");
  // 3599 seconds read 5959; the next one carries into the minutes and gives 6000, not 5960.
  run_for(60 * 60 - 1);
  EXPECT_EQ(game::GM::game_time, 5959);
  EXPECT_EQ(scene().name(), "");
  run_for(1);
  EXPECT_EQ(game::GM::game_time, 6000);
  seconds(0.9f);
  EXPECT_EQ(scene().name(), "scene_gameover");
  EXPECT_EQ(game::LastRun::way, game::LastRun::Way::TimeUp);
  EXPECT_EQ(game::LastRun::game_time, 6000);
}

}  // namespace game_test
