/*
 * Checks when the exit lets the player out and what happens in the second between the tap and the
 * escape scene. Tests meet or miss the mode's target by feeding the counters directly, tap the
 * exit, then step past the wait and read the scene's name. The escape competes with other endings
 * for the run: whichever claims it first decides the scene, and later claims change nothing. Cases
 * with a time limit or a capture open a scene named "run" so that staying there can be told from
 * leaving.
 */
#include "game/run/mansion_fixture.h"
#include "platform/nav/nav_agent.h"
#include "run/exit.h"
#include "run/last_run.h"

namespace game_test {

class ExitTest : public MansionTest {
 public:
  /// Lays out the run with an exit at a distance from the player, and starts it.
  void build_with_exit(int level, const std::string& mode, float distance = 1) {
    // The mansion comes first because the exit works with its player, counters and controller. The
    // closing frame starts them all before a test taps.
    build(level, mode);
    platform::Object& door = object("exit", "", {distance, 0, 0});
    door.add<platform::AudioSource>();
    exit = &add<game::Exit>(door);
    frames(1);
  }
  game::Exit* exit = nullptr;
};

TEST_F(ExitTest, TheModesConditionOpensTheExitAndEachRefusalNamesWhatIsMissing) {
  struct Case {
    int level;
    const char* mode;
    const char* lang;
    int done;  // items or survivors gathered, or bombs planted
    bool opens;
    const char* refusal;
  };
  // The targets lie between neighbouring rows: at level 1, 9 items are refused and 10 are enough,
  // and going over with 12 does no harm. Daylight is refused with the item message, as collect is.
  const Case cases[] = {
      {1, "collect", "en", 9, false, "Items are insufficient to escape"},
      {1, "collect", "en", 10, true, ""},
      {1, "collect", "en", 12, true, ""},
      {1, "collect", "jp", 9, false, "脱出するにはアイテムが少ない"},
      {2, "daylight", "en", 19, false, "Items are insufficient to escape"},
      {5, "help", "en", 2, false, "I have not helped all the survivors yet"},
      {5, "help", "jp", 2, false, "まだ全ての生存者を助けていない"},
      {5, "help", "en", 3, true, ""},
      {1, "bomb", "en", 4, false, "I have not set up all the bombs yet"},
      {1, "bomb", "jp", 4, false, "まだ全ての爆弾を設置していない"},
      {1, "bomb", "en", 5, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.lang + " " + std::to_string(c.done));
    // Opening a scene clears out the previous case and gives a known name to compare with, which a
    // refused exit must leave in place.
    engine().open_scene("scene_gameover");
    game::GM::lang = c.lang;
    build_with_exit(c.level, c.mode);
    const std::string mode = c.mode;
    // The bomb counter runs down from its target, so planted bombs go in as a negative change.
    // Items and survivors are added.
    if (mode == "help") the<game::UiSurvivor>("ui_survivor").SurvivorNum(c.done);
    else if (mode == "bomb") the<game::UiBomb>("ui_bomb").BombNum(-c.done);
    else the<game::UiItem>("ui_item").ItemNum(c.done);
    exit->touchExit();
    EXPECT_EQ(banner_text(), c.refusal);
    // The escape scene loads 1 s after the tap, and 1.1 s steps just past that.
    seconds(1.1f);
    EXPECT_EQ(scene().name(), c.opens ? "scene_escape" : "scene_gameover");
  }
}

TEST_F(ExitTest, ATapFromTwoUnitsAwayOnlyAsksThePlayerToComeCloser) {
  // Exactly 2 units is already too far. No items are gathered either, yet the banner asks to come
  // closer, so distance is what the player hears about first.
  build_with_exit(1, "collect", 2.0f);
  const std::string run = scene().name();
  exit->touchExit();
  seconds(1.1f);
  EXPECT_EQ(banner_text(), "Get closer");
  EXPECT_EQ(scene().name(), run) << "no escape";
}

TEST_F(ExitTest, TheEscapeStopsEveryEnemyAndASecondTapLoadsNothingMore) {
  build_with_exit(1, "collect");
  platform::Object& enemy = object("chaser", "Enemy");
  auto& agent = enemy.add<platform::NavAgent>();
  agent.set_speed(5);
  the<game::UiItem>("ui_item").ItemNum(10);
  exit->touchExit();
  EXPECT_EQ(agent.speed(), 0);
  seconds(0.5f);
  // Giving the enemy its speed back makes a repeated stop visible: it must still be 5 after the
  // second tap.
  agent.set_speed(5);  // a second tap during the wait starts a sequence that ends at once
  exit->touchExit();
  EXPECT_EQ(agent.speed(), 5);
  // This makes 1.1 s since the first tap but only 0.6 s since the second, so the scene changes on
  // time only if the second tap didn't restart the wait.
  seconds(0.6f);
  EXPECT_EQ(scene().name(), "scene_escape");
  EXPECT_EQ(game::LastRun::way, game::LastRun::Way::Escaped);
}

TEST_F(ExitTest, OnceTheExitHasLetThePlayerOutTheTimeRunningOutEndsNothing) {
  // Tapped 0.15 s and 0.1 s before 00:00: the explosion's 0.8 s wait would end before the escape's 1 s.
  for (int steps : {2, 3}) {
    SCOPED_TRACE(steps);
    write("run.json", R"({"objects": []})");
    engine().open_scene("run");
    build_with_exit(1, "bomb");
    the<game::UiBomb>("ui_bomb").BombNum(-5);
    // Quarter steps bring the clock to 359.75 s, and two or three steps of 0.05 s then leave 0.15
    // s or 0.1 s of the six minutes.
    run_for(5 * 60 + 59.75f);
    frames(steps, 0.05f);
    ASSERT_EQ(label("ui_limit"), "LIMIT 00:01");
    exit->touchExit();
    // Long enough for both endings to come due: the explosion would finish 0.95 s or 0.9 s after
    // the tap, ahead of the escape at 1 s.
    seconds(1.2f);
    EXPECT_EQ(scene().name(), "scene_escape");
    EXPECT_EQ(game::LastRun::way, game::LastRun::Way::Escaped);
  }
}

TEST_F(ExitTest, ACaptureUnderWayKeepsTheExitShut) {
  write("run.json", R"({"objects": []})");
  engine().open_scene("run");
  build_with_exit(1, "collect");
  // The items meet the target, so the exit can't be staying shut for lack of them.
  the<game::UiItem>("ui_item").ItemNum(10);
  // The first claim on the run's end succeeds, and it is made before the tap so that the exit
  // finds the run already taken.
  ASSERT_TRUE(the<game::GameController>("game_controller").claimEnd(game::RunEnd::GameOver));
  exit->touchExit();
  seconds(1.2f);
  EXPECT_EQ(scene().name(), "run") << "the capture's own wait ends the run, not the exit";
}

}  // namespace game_test
