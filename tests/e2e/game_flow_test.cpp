// The whole game through the binary: title, opening, rules and its background load, a run, the ending story or
// the game over, the result screen, back to the title, and what the store keeps afterwards.
//
// Every scene is the shipped one except the mansion. A run through the real mansion (two storeys, rooms and items
// shuffled at each start) cannot be scripted by hand, so the mansion is swapped for a fixture: one hall built by the
// real FloorPlan from tests/e2e/fixtures/flow_room.txt, with the shipped templates (items, exit, enemy spawner, route
// points), the real player, camera and on-screen controls, and the twenty items that level 2 asks for set out in
// pairs along the player's way to the exit.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "run_binary.h"

using ::testing::EndsWith;

namespace e2e {

namespace {

namespace fs = std::filesystem;

// The fixture hall's layout, as flow_mansion.json sets it out.
constexpr double kStartZ = 9.3;       // the player starts here, facing the exit (toward -z)
constexpr double kFirstPairZ = 7.65;  // the nearest pair of items
constexpr double kPairSpacing = 0.65;
constexpr double kWalkSpeed = 4.2 * 0.25;  // a quarter push on the stick
constexpr double kTapAhead = 1.36;         // tap an item this far ahead: close enough to reach, far enough to see

// The front end's clicks, and when the mansion is current after them at --dt 0.1 (checked below).
constexpr const char* kToTheMansion = "0.5 click bt_play\n1.0 click bt_ok\n1.5 click bt_start\n";
constexpr double kMansionOpens = 2.8;  // by then the load has waited for the mansion's sounds and built it
constexpr double kWalkStarts = kMansionOpens + 1.0;

/// The shipped game folder (scenes, templates, settings) with the fixture hall as scene_mansion.
void stage_game(const fs::path& root) {
  const fs::path source(NOCTARA_SOURCE_DIR);
  fs::copy(source / "scenes", root / "scenes", fs::copy_options::recursive);
  fs::copy(source / "config", root / "config", fs::copy_options::recursive);
  fs::copy_file(source / "tests/e2e/fixtures/flow_mansion.json", root / "scenes/scene_mansion.json",
                fs::copy_options::overwrite_existing);
  fs::copy_file(source / "tests/e2e/fixtures/flow_room.txt", root / "scenes/flow_room.txt");
}

/// Walks toward the exit and taps the first `pairs` pairs of items as each comes into reach.
std::string walk_and_collect(int pairs) {
  std::ostringstream s;
  s << kWalkStarts << " axis Vertical 0.25\n";
  for (int k = 0; k < pairs; ++k) {
    const double z = kFirstPairZ - kPairSpacing * k;
    const double at = kWalkStarts + (kStartZ - z - kTapAhead) / kWalkSpeed;
    // Two frames apart: a tap that goes down in the frame the previous one is released is taken for that one.
    s << at << " tap_object item_" << (2 * k + 1 < 10 ? "0" : "") << 2 * k + 1 << "\n";
    s << at + 0.2 << " tap_object item_" << (2 * k + 2 < 10 ? "0" : "") << 2 * k + 2 << "\n";
  }
  return s.str();
}

/// When the last item of that walk is tapped.
double last_tap(int pairs) {
  return kWalkStarts + (kStartZ - (kFirstPairZ - kPairSpacing * (pairs - 1)) - kTapAhead) / kWalkSpeed + 0.2;
}

/// The live object of that name that is active, or null when there is none.
nlohmann::json active(const nlohmann::json& state, const std::string& name) {
  for (const auto& o : state["objects"])
    if (o["name"] == name && o["active"] == true) return o;
  return nullptr;
}

std::string text_of(const nlohmann::json& state, const std::string& name) {
  const nlohmann::json o = active(state, name);
  return o.is_null() || !o.contains("text") ? "<no active '" + name + "' with a text>" : o["text"].get<std::string>();
}

class GameFlow : public ::testing::Test {
 protected:
  void SetUp() override { stage_game(dir.path()); }

  /// Plays `script` from the title for `seconds` of run time, headless at 0.1 s a frame, saving into `data`.
  Result play(const std::string& script, double seconds, const std::string& data,
              const std::vector<std::string>& extra = {}) {
    dir.write("script.txt", script);
    std::vector<std::string> args = {"--headless", "--dt", "0.1", "--seconds", std::to_string(seconds),
                                     "--scenes-dir", dir.file("scenes"), "--data-dir", data,
                                     "--input", dir.file("script.txt"), "--dump-state", "-"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run(args);
  }

  /// The game state that a fresh process reads back from the store in `data`.
  nlohmann::json stored(const std::string& data) {
    const Result r = run({"--headless", "--frames", "1", "--scenes-dir", dir.file("scenes"), "--data-dir", data,
                          "--dump-state", "-"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.state()["state"];
  }

  TempDir dir;
};

}  // namespace

TEST_F(GameFlow, AWonRunGoesThroughEveryScreenAndLeavesItsCoinsAndBestTimeInTheStore) {
  const double exit_tap = last_tap(10) + 0.6;
  const std::string script = std::string(kToTheMansion) + walk_and_collect(10) +
                             std::to_string(exit_tap - 0.3) + " axis Vertical 0\n" +
                             // The exit door fills the right half of the view by now.
                             std::to_string(exit_tap) + " tap 800 320\n" +
                             "14.5 click bt_result\n"
                             "16.0 click bt_back_to_title\n";

  // The same script replayed and cut short shows each screen on the way; the replay is exact at a fixed step.
  struct Stop {
    double seconds;
    const char* scene;
  };
  const Stop stops[] = {{0.7, "scene_opening"}, {1.2, "scene_rule"},    {1.6, "scene_rule"},
                        {kMansionOpens + 0.1, "scene_mansion"},         {exit_tap - 0.1, "scene_mansion"},
                        {14.4, "scene_escape"}, {15.5, "scene_gameclear"}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(testing::Message() << "at " << stop.seconds << " s");
    const Result r = play(script, stop.seconds, dir.file("cut-short-" + std::to_string(stop.seconds)));
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto s = r.state();
    ASSERT_EQ(s["scene"], stop.scene);
    EXPECT_THAT(s["log"], ::testing::IsEmpty());
    const std::string scene = stop.scene;
    if (scene == "scene_opening") {
      EXPECT_FALSE(active(s, "bt_ok").is_null());
    }
    if (scene == "scene_rule" && stop.seconds < 1.5) {
      // The rules of the title's default choice: collect 20 items on level 2.
      EXPECT_FALSE(active(s, "rulecollect").is_null());
      EXPECT_EQ(text_of(s, "txt_num"), "20");
      EXPECT_TRUE(active(s, "bg").is_null());
    }
    if (scene == "scene_rule" && stop.seconds > 1.5) {
      EXPECT_TRUE(active(s, "rule_canvas").is_null());
      EXPECT_FALSE(active(s, "bg").is_null());
      EXPECT_THAT(text_of(s, "percent"), EndsWith("%"));
    }
    if (scene == "scene_mansion") {
      EXPECT_EQ(text_of(s, "ui_item"), stop.seconds < kWalkStarts ? "0 / 20" : "20 / 20");
    }
    if (scene == "scene_escape") {
      // The collect story's first line, in the store's default language.
      EXPECT_EQ(text_of(s, "story_line"), "生きた心地がしなかった");
    }
    if (scene == "scene_gameclear") {
      // Level 2: 60, and 10 for each full ten items.
      EXPECT_EQ(text_of(s, "ui_coin"), "80");
      EXPECT_EQ(text_of(s, "ui_best_time"), text_of(s, "ui_game_time"));
      EXPECT_EQ(s["state"]["have_coin"], 80);
    }
  }

  const std::string data = dir.file("data");
  const Result r = play(script, 20, data);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto end = r.state();
  EXPECT_EQ(end["scene"], "scene_title");
  EXPECT_EQ(end["time_scale"], 1);
  const int run_time = end["state"]["game_time"];
  // The walk takes about seven seconds and the exit one more.
  EXPECT_GT(run_time, 5);
  EXPECT_LT(run_time, 15);

  const auto saved = stored(data);
  EXPECT_EQ(saved["have_coin"], 80);
  EXPECT_EQ(saved["best_time2"], run_time);
  EXPECT_EQ(saved["best_time1"], 6000);
}

TEST_F(GameFlow, ACaptureEndsOnTheGameOverScreenWithTheConsolationPaidAndNoBestTime) {
  // Ten items, then back out of the start area: the hall's zombie wakes behind the player and meets them.
  const std::string script = std::string(kToTheMansion) + walk_and_collect(5) +
                             std::to_string(last_tap(5) + 0.3) + " axis Vertical -1\n" +
                             "13.0 click bt_back_to_title\n";
  const std::vector<std::string> coins = {"--set", "have_coin=55"};

  Result r = play(script, 7.0, dir.file("cut-short-mansion"), coins);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(r.state()["scene"], "scene_mansion");
  EXPECT_EQ(text_of(r.state(), "ui_item"), "10 / 20");

  r = play(script, 12.0, dir.file("cut-short-gameover"), coins);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto s = r.state();
  ASSERT_EQ(s["scene"], "scene_gameover");
  // Level 2: 10, and 20 for each full ten items.
  EXPECT_EQ(text_of(s, "ui_coin"), "30");
  EXPECT_EQ(s["state"]["have_coin"], 55 + 30);
  EXPECT_EQ(text_of(s, "ui_best_time"), "60:00");
  EXPECT_FALSE(active(s, "img_zombie").is_null());
  EXPECT_TRUE(active(s, "img_knight").is_null());

  const std::string data = dir.file("data");
  r = play(script, 17.0, data, coins);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["scene"], "scene_title");
  const auto saved = stored(data);
  EXPECT_EQ(saved["have_coin"], 85);
  EXPECT_EQ(saved["best_time2"], 6000);
}

}  // namespace e2e
