/*
 * Builds runs for chosen levels and modes and counts what is left in the scene, so the numbers of
 * enemies, pick-ups, survivors and bomb points are pinned together with the targets that the game
 * controller reports. The level, mode and enemy kind are set before the first frame, and the
 * counts are read after it. The last test calls the controller's shuffle directly.
 */
#include "game/run/mansion_fixture.h"

namespace game_test {

using RunSetup = MansionTest;

TEST_F(RunSetup, EachLevelAndModeKeepsTheTablesCountsOfEverything) {
  struct Case {
    int level;
    const char* mode;
    std::size_t enemies, skills, items, survivors, bomb_points;
    // Targets, not amounts placed: collect on level 2 leaves 40 items but asks for 20, while help
    // on level 6 asks for all 3 survivors. 99 appears where the mode has no such target.
    int max_item, max_survivor;
    bool limit_shown, daylight;
  };
  const Case cases[] = {
      {2, "collect", 1, 15, 40, 0, 0, 20, 99, false, false},
      {6, "help", 2, 20, 0, 3, 0, 99, 3, false, false},
      {4, "daylight", 2, 25, 70, 0, 0, 20, 99, false, true},
      {3, "bomb", 2, 20, 0, 0, 7, 99, 99, true, false},
      {5, "collect", 3, 30, 50, 0, 0, 20, 99, false, false},
      {1, "help", 1, 10, 0, 5, 0, 99, 5, false, false},
      // Outside the table: the fallback of 2 enemies, 20 skills and 50 items; targets stay at 99.
      {7, "collect", 2, 20, 50, 0, 0, 99, 99, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.mode);
    engine().open_scene("scene_escape");  // a fresh, empty scene
    build(c.level, c.mode);
    frames(1);
    EXPECT_EQ(count("Enemy"), c.enemies);
    EXPECT_EQ(count("Skill"), c.skills);
    EXPECT_EQ(count("Item"), c.items);
    EXPECT_EQ(count_named("survivor"), c.survivors);
    EXPECT_EQ(count("BombPoint"), c.bomb_points);
    EXPECT_EQ(gc->MaxItem(), c.max_item);
    EXPECT_EQ(gc->MaxSurvivor(), c.max_survivor);
    // The same in each row, even in the bomb row, where 7 points are present.
    EXPECT_EQ(gc->MaxBomb(), 5);
    EXPECT_EQ(scene().find("ui_limit") != nullptr, c.limit_shown);
    EXPECT_EQ(the<platform::Light>("Directional Light").enabled(), c.daylight);
    EXPECT_EQ(game::GM::game_time, 0);
  }
}

TEST_F(RunSetup, FewerSkillPickUpsThanTheLevelKeepsAllStay) {
  build(5, "collect", {.skills = 12});
  frames(1);
  EXPECT_EQ(count("Skill"), 12u);
}

TEST_F(RunSetup, EverySpawnerCreatesTheChosenEnemyKind) {
  game::GM::game_enemy = "knight";
  build(5, "collect");
  frames(1);
  // The exact count matters here: with no enemies at all, the name check below would pass without
  // testing anything.
  ASSERT_EQ(count("Enemy"), 3u);
  for (platform::Object* e : scene().find_all_with_tag("Enemy")) EXPECT_EQ(e->name(), "knight");
}

TEST_F(RunSetup, AnUnknownEnemyKindCreatesNoEnemy) {
  game::GM::game_enemy = "ghost";
  build(5, "collect");
  frames(1);
  EXPECT_EQ(count("Enemy"), 0u);
}

TEST_F(RunSetup, ShuffleKeepsEveryElementAndLeavesShortListsAlone) {
  build(2, "collect");
  std::vector<platform::Object*> one{player};
  EXPECT_EQ(gc->shaffle(one), std::vector<platform::Object*>{player});
  std::vector<platform::Object*> empty;
  EXPECT_TRUE(gc->shaffle(empty).empty());
  auto list = scene().find_all_with_tag("Item");
  // The copy keeps the order from before the call, as shaffle reorders the caller's list in place.
  // Sorting both afterwards removes the order and compares just the elements, so a lost or doubled
  // one shows.
  auto sorted = list;
  gc->shaffle(list);
  EXPECT_NE(list, sorted);  // 40 items coming back in order would be a 1 in 40! event
  std::sort(list.begin(), list.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(list, sorted);
}

}  // namespace game_test
