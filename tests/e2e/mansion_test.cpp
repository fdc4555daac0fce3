// Runs in the real mansion, driven through the binary by input scripts.
#include <cstdlib>

#include <gmock/gmock.h>

#include "run_binary.h"
#include "support/picture.h"

namespace e2e {

namespace {

// From the start, north into the hall, east along it, north again: item_25 stands
// a step to the east. Then a drag on the right half turns the view to it.
std::string walk_to_item_25() {
  std::string s = "0.1 key_down w\n1.3 key_up w\n1.3 key_down a\n2.09 key_up a\n2.1 key_down w\n2.57 key_up w\n";
  s += "2.8 touch_down 0 900 400\n";
  for (int k = 1; k <= 10; ++k)
    s += std::to_string(2.8 + k / 30.0) + " touch_move 0 " + std::to_string(900 - 55 * k) + " " +
         std::to_string(400 - 28 * k) + "\n";
  s += "3.17 touch_up 0 350 120\n";
  return s;
}

const nlohmann::json* object_named(const nlohmann::json& state, const std::string& name) {
  for (const auto& o : state["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

}  // namespace

TEST(Mansion, WalkingToAnItemAndTappingItCountsIt) {
  TempDir dir;
  dir.write("walk.txt", walk_to_item_25() + "3.5 tap_object item_25\n");
  dir.write("look.txt", walk_to_item_25());
  const std::vector<std::string> run_args = {"--headless", "--scene", "scene_mansion", "--set", "game_mode=collect",
                                             "--set", "game_level=4", "--seed", "3", "--seconds", "4",
                                             "--data-dir", dir.file("data"), "--dump-state", "-", "--input"};
  auto with = [&](const std::string& script) {
    auto args = run_args;
    args.push_back(dir.file(script));
    return run(args);
  };
  const Result looked = with("look.txt");
  ASSERT_EQ(looked.exit_code, 0) << looked.err;
  const auto looked_state = looked.state();
  EXPECT_EQ((*object_named(looked_state, "ui_item"))["text"], "0 / 20");

  const Result tapped = with("walk.txt");
  ASSERT_EQ(tapped.exit_code, 0) << tapped.err;
  const auto state = tapped.state();
  EXPECT_EQ((*object_named(state, "ui_item"))["text"], "1 / 20");
  EXPECT_EQ(state["state"]["result_item"], 1);
  // The item stays, invisible: its gold is gone.
  ASSERT_NE(object_named(state, "item_25"), nullptr);
}

TEST(Mansion, ABombRunLeftAloneExplodesAtItsLimitAndEndsOnGameOver) {
  TempDir dir;
  auto at = [&](const char* seconds) {
    return run({"--headless", "--scene", "scene_mansion", "--set", "game_mode=bomb", "--set", "game_level=1", "--dt",
                "0.1", "--seconds", seconds, "--data-dir", dir.file("data"), "--dump-state", "-"});
  };
  const Result before = at("358");
  ASSERT_EQ(before.exit_code, 0) << before.err;
  const auto state = before.state();
  EXPECT_EQ(state["scene"], "scene_mansion");
  const auto* limit = object_named(state, "ui_limit");
  ASSERT_NE(limit, nullptr);
  EXPECT_THAT((*limit)["text"].get<std::string>(), ::testing::StartsWith("LIMIT 00:0"));

  const Result after = at("365");
  ASSERT_EQ(after.exit_code, 0) << after.err;
  EXPECT_EQ(after.state()["scene"], "scene_gameover");
  EXPECT_GE(after.state()["state"]["game_time"], 600);
  EXPECT_EQ(after.state()["run_end"]["way"], "exploded");
  EXPECT_EQ(after.state()["run_end"]["shown"], "06:00");
}

// From the start, north into the hall, east, north along its east wall, then a quarter turn
// to the left: the door in that wall stands 0.8 m ahead, in the middle of the player's light.
TEST(Mansion, ADoorUnderAMetreAwayShowsItsGrainInsteadOfOneFlatColour) {
  TempDir dir;
  dir.write("door.txt", "0.2 key_down w\n1.39 key_up w\n1.5 key_down a\n2.6 key_up a\n2.7 key_down w\n3.6 key_up w\n"
                        "3.8 touch_down 0 1130 300\n3.9 touch_move 0 900 300\n4.0 touch_move 0 579 300\n"
                        "4.1 touch_up 0 579 300\n4.3 key_down w\n4.42 key_up w\n");
  const Result r = run({"--scene", "scene_mansion", "--set", "game_mode=collect", "--set", "game_level=2", "--set",
                        "game_enemy=zombie", "--seed", "3", "--dt", "0.0333333", "--seconds", "5", "--data-dir",
                        dir.file("data"), "--input", dir.file("door.txt"), "--screenshot", dir.file("door.png"),
                        "--dump-state", "-"},
                       "SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["scene"], "scene_mansion");
  const Picture p = load_picture(dir.file("door.png"));
  ASSERT_EQ(p.width, 1136);
  // Across the leaf, neighbouring pixels differ by the grain; a plain colour steps only at its panels' edges.
  long steps = 0, count = 0;
  int brightest = 0;
  for (int y = 180; y < 480; ++y)
    for (int x = 580; x < 820; ++x) {
      steps += std::abs(p.at(x + 1, y)[0] - p.at(x, y)[0]);
      brightest = std::max<int>(brightest, p.at(x, y)[0]);
      ++count;
    }
  EXPECT_GT(double(steps) / double(count), 3) << "flat";
  EXPECT_GT(brightest, 100) << "the light misses the door";
  EXPECT_LT(brightest, 235) << "burning out";
}

}  // namespace e2e
