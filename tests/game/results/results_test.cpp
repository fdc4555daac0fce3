/*
 * Runs the clear and game-over screens against chosen run results and checks the coins they pay,
 * the times they show and what reaches the saved preferences. A test sets the static run state
 * first, then opens a fresh scene whose single frame lets the screen component start, which is
 * when the award is paid. Because that state is static, it carries over from one screen to the
 * next within a test, and several tests rely on this. A last test checks which enemy picture stays
 * active.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/frontend/front_fixture.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"
#include "run/game_clear.h"
#include "run/game_over.h"
#include "run/game_over_img.h"

namespace front_test {

using game::GM;

/// A run just ended and the award it earns.
struct AwardCase {
  int level;
  const char* mode;
  int items, survivors, bombs;
  int award;
};

/// A result screen with its three labels, built in code.
class ResultScreen : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    write_scene("result");
    // Times are minutes and seconds written as one number, so 512 shows as 05:12 and 6000 as
    // 60:00. Starting every level at 6000 lets a quicker clear count as a new best and keeps bests
    // from an earlier test out.
    for (int i = 1; i <= 6; ++i) *game::GM::bestTime(i) = 6000;
  }
  /// Sets up the run just ended.
  static void run(int level, const char* mode, int items, int survivors, int bombs, int time = 512) {
    GM::game_level = level;
    GM::game_mode = mode;
    GM::game_time = time;
    game::UiItem::result_item = items;
    game::UiSurvivor::result_survivor = survivors;
    game::UiBomb::result_bomb = bombs;
  }
  /// Opens a fresh result screen and lets it start.
  template <class Screen>
  Screen& show(const char* name) {
    // Reopening the scene gives each screen new labels, so the three pointers are set again on
    // every call. The labels must exist before the screen's first frame, which fills them in.
    engine().open_scene("result");
    best = &make("ui_best_time").add<platform::Text>();
    game_time = &make("ui_game_time").add<platform::Text>();
    coin = &make("ui_coin").add<platform::Text>();
    auto& s = make(name).add<Screen>();
    frames(1);
    return s;
  }
  /// Each run pays its award on the screen and into the balance.
  template <class Screen, std::size_t N>
  void expect_awards(const char* name, const AwardCase (&cases)[N]) {
    for (const AwardCase& c : cases) {
      run(c.level, c.mode, c.items, c.survivors, c.bombs);
      // A balance that isn't zero shows that the award is added to it: with 80 earned it must end
      // at 87, not 80.
      GM::have_coin = 7;
      show<Screen>(name);
      EXPECT_EQ(coin->text(), std::to_string(c.award)) << c.level << " " << c.mode;
      EXPECT_EQ(GM::have_coin, 7 + c.award) << c.level << " " << c.mode;
    }
  }
  platform::Text* best = nullptr;
  platform::Text* game_time = nullptr;
  platform::Text* coin = nullptr;
};

// The expected sums split into a base for the level plus 10 for each full ten items, each survivor
// or each bomb. Level 2 with 23 items gives 60 + 20 = 80, and level 6 with 3 survivors gives 330 +
// 30 = 360. Daylight counts items as collect does, and 9 items add nothing.
TEST_F(ResultScreen, AClearPaysTheLevelTheModesPartAndTheHellBonus) {
  // Counts of the other modes never pay.
  const AwardCase cases[] = {
      {2, "collect", 23, 0, 0, 80},  {6, "help", 0, 3, 0, 360},      {5, "bomb", 0, 0, 5, 200},
      {1, "daylight", 9, 0, 0, 30},  {3, "daylight", 30, 0, 0, 120}, {4, "help", 7, 2, 5, 140},
      {6, "collect", 15, 0, 0, 340}, {1, "bomb", 19, 4, 0, 30},      {6, "bomb", 0, 0, 5, 380},
  };
  expect_awards<game::GameClear>("game_clear", cases);
}

// Items pay 20 for each full ten here, so 29 at level 2 give 10 + 40 = 50. The last row pays the
// bare 10, since neither its items nor its bombs count in help mode.
TEST_F(ResultScreen, AGameOverPaysASmallerConsolation) {
  const AwardCase cases[] = {
      {1, "collect", 9, 0, 0, 10}, {1, "collect", 15, 0, 0, 30}, {6, "bomb", 0, 0, 3, 40},
      {4, "help", 0, 2, 0, 20},    {2, "daylight", 29, 0, 0, 50}, {3, "help", 0, 7, 0, 40},
      {5, "bomb", 0, 0, 5, 40},    {6, "collect", 0, 0, 0, 30},   {2, "help", 30, 0, 4, 10},
  };
  expect_awards<game::GameOver>("game_over", cases);
}

TEST_F(ResultScreen, TheBaseAwardRisesWithTheLevel) {
  // No items are gathered, so only the base is left. A clear gains 30 per level up to 150, then
  // level 6 jumps to 330, which is 180 plus a bonus of 150.
  const int clear[] = {30, 60, 90, 120, 150, 330};
  const int over[] = {10, 10, 20, 20, 20, 30};
  for (int level = 1; level <= 6; ++level) {
    run(level, "collect", 0, 0, 0);
    show<game::GameClear>("game_clear");
    EXPECT_EQ(coin->text(), std::to_string(clear[level - 1])) << level;
    show<game::GameOver>("game_over");
    EXPECT_EQ(coin->text(), std::to_string(over[level - 1])) << level;
  }
}

TEST_F(ResultScreen, TheAwardAndTheBestTimeAreSavedAsTheScreenStarts) {
  run(3, "collect", 0, 0, 0, 431);
  GM::have_coin = 1000;
  show<game::GameClear>("game_clear");
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 1090);
  EXPECT_EQ(engine().prefs().get_int("best_time3", -1), 431);
  // The game over at level 3 adds 20 as it starts and upCoin adds the same 20 again, so the saved
  // balance goes from 1090 to 1130.
  show<game::GameOver>("game_over").upCoin();
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 1090 + 20 + 20);
}

TEST_F(ResultScreen, ABalanceNearTheTopStopsThereInsteadOfTurningNegative) {
  run(6, "bomb", 0, 0, 5);
  // A level 6 clear with 5 bombs pays 380, more than the 100 left below the maximum. The first
  // payment already hits the ceiling, and upCoin must leave the balance there.
  GM::have_coin = std::numeric_limits<int>::max() - 100;
  show<game::GameClear>("game_clear").upCoin();
  EXPECT_EQ(GM::have_coin, std::numeric_limits<int>::max());
}

TEST_F(ResultScreen, DoublingPaysTheAwardAgainAndShowsItDoubled) {
  run(2, "collect", 23, 0, 0);
  GM::have_coin = 0;
  show<game::GameClear>("game_clear").upCoin();
  EXPECT_EQ(GM::have_coin, 160);
  EXPECT_EQ(coin->text(), "160");

  run(6, "bomb", 0, 0, 3);
  GM::have_coin = 0;
  show<game::GameOver>("game_over").upCoin();
  EXPECT_EQ(GM::have_coin, 80);
  EXPECT_EQ(coin->text(), "80");
}

TEST_F(ResultScreen, AClearRecordsAStrictlyFasterTimeAsTheLevelsBest) {
  run(3, "collect", 0, 0, 0, 512);
  show<game::GameClear>("game_clear");
  EXPECT_EQ(GM::best_time3, 512);
  EXPECT_EQ(best->text(), "05:12");
  EXPECT_EQ(game_time->text(), "05:12");

  // The stored best is 512 from here on: an equal time and the slower 600 leave it alone, and 511
  // replaces it. The game time label follows the run in each case, even when the best doesn't
  // change.
  GM::game_time = 512;
  show<game::GameClear>("game_clear");
  EXPECT_EQ(GM::best_time3, 512);
  GM::game_time = 600;
  show<game::GameClear>("game_clear");
  EXPECT_EQ(GM::best_time3, 512);
  EXPECT_EQ(best->text(), "05:12");
  EXPECT_EQ(game_time->text(), "06:00");
  GM::game_time = 511;
  show<game::GameClear>("game_clear");
  EXPECT_EQ(GM::best_time3, 511);
  // The neighbouring levels still hold their starting 6000, so the record went to level 3 alone.
  EXPECT_EQ(GM::best_time2, 6000);
  EXPECT_EQ(GM::best_time4, 6000);
}

TEST_F(ResultScreen, ARunEndedByTheHourLimitSetsNoBestTime) {
  // The run's 6000 equals the starting best, and a tie is no improvement, so both labels read
  // 60:00.
  run(1, "collect", 0, 0, 0, 6000);
  show<game::GameClear>("game_clear");
  EXPECT_EQ(GM::best_time1, 6000);
  EXPECT_EQ(best->text(), "60:00");
  EXPECT_EQ(game_time->text(), "60:00");
}

TEST_F(ResultScreen, AGameOverShowsTheBestTimeUnchanged) {
  GM::best_time5 = 345;
  // At 100 this run is shorter than the stored 345, yet a lost run must not become a record.
  run(5, "collect", 0, 0, 0, 100);
  show<game::GameOver>("game_over");
  EXPECT_EQ(GM::best_time5, 345);
  EXPECT_EQ(best->text(), "03:45");
  EXPECT_EQ(game_time->text(), "01:00");

  run(4, "help", 0, 0, 0, 6000);
  show<game::GameOver>("game_over");
  EXPECT_EQ(best->text(), "60:00");
  EXPECT_EQ(game_time->text(), "60:00");
}

TEST_F(ResultScreen, OnlyThePictureOfTheRunsEnemyKindStays) {
  for (const char* kind : {"zombie", "knight", "lumika chan"}) {
    GM::game_enemy = kind;
    engine().open_scene("result");
    // Each picture needs its img_name before the frame that lets it compare itself with the enemy
    // kind. The check afterwards uses find_any, since two of the three are expected to be inactive
    // by then.
    for (const char* name : {"zombie", "knight", "lumika chan"}) make(name).add<game::GameOverImg>().img_name = name;
    frames(1);
    for (const char* name : {"zombie", "knight", "lumika chan"})
      EXPECT_EQ(scene().find_any(name)->active_self(), std::string(name) == kind) << kind << " " << name;
  }
}

}  // namespace front_test
