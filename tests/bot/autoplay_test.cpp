// The bot itself: replayable with a seed, choosing its run in the menus as a
// player must (buying a locked mode it can afford), and playing a run that
// starts in the mansion.
#include <gtest/gtest.h>

#include "bot_run.h"

namespace {

using bot_test::Game;

TEST(Autoplay, ASeededGameIsTheSameEveryTime) {
  e2e::TempDir dir;
  // Both plays use seed 3 but separate save folders, so the second cannot start with coins or best
  // times left by the first.
  const e2e::Result first = bot_test::play(dir, "first", {1, "collect", "zombie"}, 3);
  const e2e::Result second = bot_test::play(dir, "second", {1, "collect", "zombie"}, 3);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  ASSERT_EQ(second.exit_code, 0) << second.err;
  // Without this, two games in which no run ended could match and still pass.
  EXPECT_NE(first.state()["run_end"]["way"], "none");
  EXPECT_EQ(first.out, second.out);
}

TEST(Autoplay, ALockedModeIsBoughtInTheTitleWhenTheCoinsAllowAndThenPlayed) {
  e2e::TempDir dir;
  // The bomb mode is asked for but not unlocked: mode_bomb is not among the --set flags, so the
  // bot has to buy it.
  const e2e::Result r = e2e::run({"--headless", "--autoplay", "--seed", "1", "--data-dir", dir.file("save"),
                                  "--dump-state", "-", "--seconds", "4000", "--set", "have_coin=650", "--set",
                                  "game_mode=bomb", "--set", "game_level=1"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto state = r.state();
  EXPECT_EQ(state["run_end"]["mode"], "bomb");
  EXPECT_EQ(state["state"]["mode_bomb"], true);
  // 650 - 600 for the mode, then the run's award or consolation.
  EXPECT_GE(state["state"]["have_coin"], 50 + 10);
  // Ending below the starting 650 shows that the price was really paid and that the award did not
  // hide it.
  EXPECT_LT(state["state"]["have_coin"], 650);
}

TEST(Autoplay, AnUnaffordableModeLeavesTheRunToWhatTheMenuOffers) {
  e2e::TempDir dir;
  // The mode asked for stays locked at 100 coins, so the bot must settle for another one instead
  // of waiting in the menu.
  const e2e::Result r = e2e::run({"--headless", "--autoplay", "--seed", "1", "--data-dir", dir.file("save"),
                                  "--dump-state", "-", "--seconds", "4000", "--set", "have_coin=100", "--set",
                                  "game_mode=help"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["run_end"]["mode"], "collect");
  EXPECT_EQ(r.state()["state"]["mode_help"], false);
}

TEST(Autoplay, StartedInTheMansionItPlaysTheRunAndGoesOnToTheTitle) {
  e2e::TempDir dir;
  // Starting past the title keeps the level and mode given here, which the title's menus would
  // reset.
  const e2e::Result r = e2e::run({"--headless", "--autoplay", "--seed", "2", "--scene", "scene_mansion", "--data-dir",
                                  dir.file("save"), "--dump-state", "-", "--seconds", "4000", "--set",
                                  "game_level=1", "--set", "game_mode=collect"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto state = r.state();
  // The run_end values outlive the change of scene, so the finished run can still be checked from
  // the title.
  EXPECT_EQ(state["scene"], "scene_title");
  EXPECT_NE(state["run_end"]["way"], "none");
  EXPECT_GT(state["run_end"]["game_time"], 0);
}

}  // namespace
