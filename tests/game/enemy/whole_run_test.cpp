/*
 * Runs the game binary headless on a small mansion and reads the state it dumps at the end. The
 * same scene, seed and key script are run three times for longer and longer, so each run shows a
 * later moment of one story: before the first step, during the chase and after the capture.
 */
#include <filesystem>

#include "e2e/run_binary.h"
#include "game/enemy/small_mansion.h"

namespace game_test {

namespace {
// A scenes folder with the small mansion, the real game-over scene and the real templates.
void write_scenes(const e2e::TempDir& dir) {
  namespace fs = std::filesystem;
  const fs::path source = fs::path(NOCTARA_SOURCE_DIR) / "scenes";
  // Written first: the copies below need the scenes folder to exist and would not create it.
  dir.write("scenes/scene_mansion.json", kSmallMansion);
  fs::copy_file(source / "scene_gameover.json", dir.path() / "scenes/scene_gameover.json");
  fs::copy(source / "templates", dir.path() / "scenes/templates");
}

// Three steps forward out of the start area, then stand still.
constexpr const char* kWalkOut = "0.5 key_down w\n1.3 key_up w\n";

// Only the length varies between runs. A different seed or setting in one of them would break the
// comparison.
std::vector<std::string> run_args(const e2e::TempDir& dir, const std::string& seconds) {
  return {"--headless", "--scenes-dir", dir.file("scenes"), "--scene", "scene_mansion", "--data-dir", dir.file("data"),
          "--seed", "3", "--set", "game_level=2", "--set", "game_enemy=zombie", "--set", "lang=en",
          "--input", dir.file("walk.txt"), "--seconds", seconds, "--dump-state", "-"};
}

// Names must match in full: the scene calls its group "door_group", so "door" finds the piece
// inside the template.
bool has_object(const nlohmann::json& state, const std::string& name) {
  for (const auto& o : state["objects"])
    if (o["name"] == name) return true;
  return false;
}
}  // namespace

TEST(WholeRun, AnEnemyWakesSeesChasesBreaksTheDoorAndItsTouchEndsTheRun) {
  e2e::TempDir dir;
  write_scenes(dir);
  dir.write("walk.txt", kWalkOut);

  // Ends before the key goes down at 0.5 s. Finding the area and the door here gives their absence
  // in the next run its meaning.
  const e2e::Result waiting = e2e::run(run_args(dir, "0.4"));
  ASSERT_EQ(waiting.exit_code, 0) << waiting.err;
  EXPECT_TRUE(has_object(waiting.state(), "enemy_start_area"));
  EXPECT_TRUE(has_object(waiting.state(), "door"));

  const e2e::Result chasing = e2e::run(run_args(dir, "3.5"));
  ASSERT_EQ(chasing.exit_code, 0) << chasing.err;
  const nlohmann::json mid = chasing.state();
  EXPECT_EQ(mid["scene"], "scene_mansion");
  EXPECT_FALSE(has_object(mid, "enemy_start_area"));
  EXPECT_FALSE(has_object(mid, "door")) << "the chasing zombie broke the door";
  for (const auto& o : mid["objects"]) {
    if (o["name"] == "message") {
      EXPECT_EQ(o["text"], "Found me!");
    }
  }

  // Leaves room for the rest of the chase and for the wait between the touch and the game over.
  const e2e::Result caught = e2e::run(run_args(dir, "8"));
  ASSERT_EQ(caught.exit_code, 0) << caught.err;
  EXPECT_EQ(caught.state()["scene"], "scene_gameover");
}

}  // namespace game_test
