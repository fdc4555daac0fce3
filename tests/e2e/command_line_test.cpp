// The binary's command line as tests and tools use it.
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "run_binary.h"

using ::testing::HasSubstr;

namespace e2e {

// The data folder starts empty, so each value checked here comes from the defaults used for a
// missing key.
TEST(CommandLine, AFirstLaunchShowsTheDefaultsOfAnEmptyStore) {
  TempDir data;
  const Result r = run({"--headless", "--frames", "60", "--data-dir", data.path().string(), "--dump-state", "-"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto s = r.state();
  EXPECT_EQ(s["scene"], "scene_title");
  EXPECT_EQ(s["frame"], 60);
  EXPECT_EQ(s["state"]["data_load"], true);
  // The sound fields are false until dataLoad runs, so true shows that the load took place and
  // that a missing inverted key means on.
  EXPECT_EQ(s["state"]["onBgm"], true);
  EXPECT_EQ(s["state"]["onSe"], true);
  EXPECT_EQ(s["state"]["onVoice"], true);
  EXPECT_EQ(s["state"]["lang"], "jp");
  EXPECT_EQ(s["state"]["have_coin"], 0);
  EXPECT_EQ(s["state"]["level_hell"], false);
  // A 0 here would mean that the state was dumped without being loaded; 6000 is the load's default
  // for a level never cleared.
  for (int level = 1; level <= 6; ++level) EXPECT_EQ(s["state"]["best_time" + std::to_string(level)], 6000);
}

TEST(CommandLine, SetOverridesTheLoadedStateAndBadValuesAreRefused) {
  TempDir data;
  // The title's menus reset the run's choice as they start: use a scene without them.
  data.write("scenes/empty.json", R"({"objects": []})");
  Result r = run({"--headless", "--frames", "1", "--data-dir", data.path().string(), "--scenes-dir",
                  data.file("scenes"), "--scene", "empty", "--set", "game_level=5",
                  "--set", "game_mode=bomb", "--set", "have_coin=700", "--set", "result_item=3", "--dump-state", "-"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["state"]["game_mode"], "bomb");
  EXPECT_EQ(r.state()["state"]["have_coin"], 700);
  // result_item is not one of GM's fields, so this also covers a name that --set and the dump find
  // outside that class.
  EXPECT_EQ(r.state()["state"]["result_item"], 3);
  // A misspelt name, then text of the wrong type for an integer and for a bool. The last two are
  // well-formed numbers, so they must be refused for their value and not for their type.
  for (const char* bad : {"game_levle=5", "have_coin=lots", "onBgm=maybe", "brightness=2.5", "fps=45"}) {
    r = run({"--headless", "--frames", "1", "--data-dir", data.path().string(), "--set", bad});
    EXPECT_EQ(r.exit_code, 2) << bad;
    EXPECT_THAT(r.err, HasSubstr("--set"));
    // Counting line breaks holds the error to a single line that ends with one.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

// One refused command line: the arguments added to the common ones, and a piece of text that
// standard error must contain.
struct BadRun {
  std::vector<std::string> args;
  const char* says;
  std::string env = "";  ///< Set: the run has this environment and no --data-dir.
};

class BadInvocations : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadInvocations, GiveOneLineAndExitCodeTwo) {
  TempDir dir;
  dir.write("bad.txt", "0.5 key_down w\nsoon key_up w\n");
  // The JSON is well formed; what fails is the component type, which no class is registered for.
  dir.write("scenes/broken.json", R"({"objects": [{"name": "x", "components": [{"type": "NoSuchThing"}]}]})");
  // A template that reads well but fails as the game copies it, after the scene started.
  dir.write("scenes/templates/bad_survivor.json", R"({"name": "s", "components": [{"type": "NoSuchThing"}]})");
  dir.write("scenes/late.json", R"({"objects": [{"name": "spawn", "components": [{"type": "MakeSurvivor", "survivor": "bad_survivor"}]}]})");
  dir.write("keys.txt", "0 key_down hyperdrive\n");
  dir.write("axes.txt", "0 axis Sideways 1\n");
  // Two points this far apart make a look drag of infinite length.
  dir.write("far.txt", "0.5 touch_down 1 900 300\n0.7 touch_move 1 -3e38 300\n");
  // The scene here is valid and the fault is in the settings file. The case passes just
  // --scenes-dir, so the settings must be found in the config folder beside the scenes.
  dir.write("linked/scenes/empty.json", R"({"objects": []})");
  dir.write("linked/config/settings.json", R"({"links": {"store_scheme": "javascript"}})");
  // Two frames let the run get past loading, which the "late" scene needs: it fails when the
  // template is copied.
  std::vector<std::string> args = {"--headless", "--frames", "2"};
  // The cases with an environment test how the save folder is found from it, and an explicit
  // --data-dir would bypass that.
  if (GetParam().env.empty()) args.insert(args.end(), {"--data-dir", dir.path().string()});
  // The temporary folder does not exist yet when the case table is built, so the table uses
  // placeholders that are replaced here: "@/keys.txt" becomes the path of keys.txt in that folder.
  // The loop takes each argument by copy, which leaves the shared parameter unchanged. A case's
  // own arguments come after the common ones, so its --data-dir is a second one on the command
  // line and must still be refused.
  for (auto a : GetParam().args) {
    if (a == "@script") a = dir.file("bad.txt");
    if (a == "@scenes") a = dir.file("scenes");
    if (a.starts_with("@/")) a = dir.file(a.substr(2));
    args.push_back(a);
  }
  const Result r = run(args, GetParam().env);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_THAT(r.err, HasSubstr(GetParam().says));
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  // Matters most for the --set case with a name of 65536 characters: the message has to give an
  // excerpt and the length, not the name itself.
  EXPECT_LT(r.err.size(), 400u) << "a bad value is quoted whole";
}

// Each case gives the arguments, the text expected in the error and, for two of them, a command
// prefix that changes the environment. Those two remove HOME and XDG_DATA_HOME or make them
// relative, so no absolute save folder can be derived. The 1 << 16 case is a name of 65536
// characters, the length the message reports without the "=1". New cases should expect text
// specific to their own fault, since exit code 2 is common to them all.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInvocations,
    ::testing::Values(BadRun{{"--fly"}, "unknown flag '--fly'"}, BadRun{{"--frames", "ten"}, "--frames needs"},
                      BadRun{{"--dt", "0"}, "--dt needs"}, BadRun{{"--input", "@script"}, "bad.txt:2"},
                      BadRun{{"--input", "/no/such/script"}, "cannot be read"},
                      BadRun{{"--scenes-dir", "@scenes", "--scene", "broken"}, "unknown class 'NoSuchThing'"},
                      BadRun{{"--scene", "scene_nowhere"}, "scene_nowhere.json"},
                      // Runs that never ended.
                      BadRun{{"--seconds", "nan"}, "--seconds needs"},
                      BadRun{{"--seconds", "inf"}, "--seconds needs"},
                      BadRun{{"--dt", "1e-30", "--seconds", "1"}, "--dt needs"},
                      // Files of the wrong kind.
                      BadRun{{"--export-sounds", "@/bad.txt"}, "not a folder"},
                      BadRun{{"--input", "@/scenes"}, "scenes: is a folder"},
                      BadRun{{"--input", "/dev/zero"}, "/dev/zero: is not a file"},
                      BadRun{{"--font", "@/bad.txt"}, "--font"},
                      BadRun{{"--input", "@/keys.txt"}, "keys.txt:1: unknown key 'hyperdrive'"},
                      BadRun{{"--input", "@/axes.txt"}, "axes.txt:1: unknown axis 'Sideways'"},
                      BadRun{{"--input", "@/far.txt"}, "far.txt:2: times must be finite numbers, and points within"},
                      BadRun{{"--scenes-dir", "@scenes", "--scene", "late"}, "unknown class 'NoSuchThing'"},
                      BadRun{{"--scenes-dir", "@/linked/scenes", "--scene", "empty"}, "\"links.store_scheme\" must be"},
                      // Where saves would land unseen.
                      BadRun{{"--data-dir", ""}, "--data-dir needs a value"},
                      BadRun{{}, "HOME", "env -u HOME -u XDG_DATA_HOME"},
                      BadRun{{}, "HOME", "env HOME=relative XDG_DATA_HOME=also/relative"},
                      BadRun{{"--set", std::string(1 << 16, 'x') + "=1"}, "(65536 bytes)"},
                      BadRun{{"--safe-area", "88,0,0"}, "--safe-area needs"},
                      BadRun{{"--safe-area", "88,0,-4,0"}, "--safe-area needs"},
                      BadRun{{"--window-size", "1280x"}, "--window-size needs"},
                      BadRun{{"--window-size", "100000x100000"}, "--window-size needs"},
                      // Files the run writes, refused before it starts rather than after it ends.
                      BadRun{{"--data-dir", "@/bad.txt"}, "--data-dir"},
                      BadRun{{"--dump-state", "@/nowhere/state.json"}, "--dump-state"},
                      BadRun{{"--screenshot", "@/scenes"}, "is a folder, not a file"},
                      // A value's own line breaks stay out of the one-line error.
                      BadRun{{"--window-size", "1280\nx720"}, "--window-size needs"},
                      BadRun{{"--safe-area", "88,0\n,0,0"}, "--safe-area needs"}));

TEST(CommandLine, AWindowedRunEndsWithoutALeakReportAboutTheSystemsLibraries) {
  TempDir data;
  // The sanitizer build checks for leaks at exit unless told not to; the tests' default turns it off.
  const Result r = run({"--frames", "3", "--data-dir", data.path().string()},
                       "env SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=1");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_THAT(r.err, ::testing::Not(HasSubstr("LeakSanitizer")));
}

TEST(CommandLine, ACorruptStoreLeavesTheGameRunningWithDefaultsAndTheFileKeptAside) {
  TempDir data;
  std::string junk(4096, '\0');
  // The bytes depend on the index alone, so each run of the test writes the same file. Byte 0
  // comes out as 0, while an SQLite database begins with "SQLite format 3", so the file cannot
  // pass for one.
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 2654435761u) >> 13);
  data.write("prefs.sqlite", junk);
  const Result r = run({"--headless", "--frames", "5", "--data-dir", data.path().string(), "--dump-state", "-"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["state"]["have_coin"], 0);
  EXPECT_EQ(r.state()["state"]["lang"], "jp");
  // The file set aside has a suffix the test does not know, so it is found by its prefix and
  // counted; exactly one must exist.
  int kept = 0;
  for (auto& entry : std::filesystem::directory_iterator(data.path()))
    if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt")) {
      ++kept;
      // An equal size shows that the damaged file was kept whole and not cut short or replaced by
      // a new store.
      EXPECT_EQ(std::filesystem::file_size(entry.path()), junk.size());
    }
  EXPECT_EQ(kept, 1);
  // The problem must reach the game's own log as well as standard error.
  EXPECT_FALSE(r.state()["log"].empty());
  EXPECT_THAT(r.err, HasSubstr("prefs.sqlite.corrupt-")) << "the player is not told on standard error";
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace e2e

namespace e2e {

TEST(CommandLine, ASavedStateIsReadBackByTheNextProcess) {
  TempDir dir;
  // Setting fields from the command line changes memory without saving, so the scene includes a
  // button whose click closes a panel and brings about the save. The loader is there so that the
  // values given with --set have to survive a load.
  dir.write("scenes/save.json", R"({"objects": [
    {"name": "loader", "components": [{"type": "DataLoad"}]},
    {"name": "menu"},
    {"name": "bt_close", "components": [{"type": "Button", "on_click": "BtPanelClose.panelClose"},
                                         {"type": "BtPanelClose", "panel": "menu"}]}]})");
  // The click at 0.1 s falls well inside the 0.5 s run, leaving time for the save before the
  // process ends.
  dir.write("close.txt", "0.1 click bt_close\n");
  const std::string data = dir.file("data");
  // The values differ from the defaults, for example "en" against "jp" and music off against on,
  // so a second process that merely loaded defaults would fail.
  Result r = run({"--headless", "--seconds", "0.5", "--data-dir", data, "--scenes-dir", dir.file("scenes"), "--scene",
                  "save", "--input", dir.file("close.txt"), "--set", "have_coin=123", "--set", "lang=en", "--set",
                  "onBgm=false", "--set", "mode_bomb=true", "--set", "brightness=1.4", "--set", "fps=60",
                  "--set", "captions=true"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The second process gets no --set and shares just the data folder with the first, so what it
  // shows must have come from the store.
  r = run({"--headless", "--frames", "2", "--data-dir", data, "--dump-state", "-"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto s = r.state()["state"];
  EXPECT_EQ(s["have_coin"], 123);
  EXPECT_EQ(s["lang"], "en");
  EXPECT_EQ(s["onBgm"], false);
  // This one, mode_help and vibration were not set in the first run; they check that saving the
  // others did not disturb their defaults. For mode_help no key is written at all, because a
  // locked flag is skipped by the save.
  EXPECT_EQ(s["onSe"], true);
  EXPECT_EQ(s["mode_bomb"], true);
  EXPECT_EQ(s["mode_help"], false);
  // Compared as floats because 1.4 has no exact binary form and has passed through text, the store
  // and JSON.
  EXPECT_FLOAT_EQ(s["brightness"].get<float>(), 1.4f);
  EXPECT_EQ(s["fps"], 60);
  EXPECT_EQ(s["captions"], true);
  EXPECT_EQ(s["vibration"], true);
}

}  // namespace e2e

namespace e2e {

TEST(InputScripts, AScriptCanComeThroughAPipe) {
  TempDir dir;
  // The second argument is shell text placed in front of the binary, here a printf piped into it.
  // The doubled backslashes leave \n for printf to turn into line breaks. A pipe is not a regular
  // file, so the check that refuses /dev/zero must still let this through.
  const Result r = run({"--headless", "--frames", "3", "--data-dir", dir.file("data"), "--input", "/dev/stdin"},
                       "printf '0 key_down w\\n0.05 key_up w\\n' |");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST(InputScripts, TapsInConsecutiveFramesAreEachTheirOwnTap) {
  TempDir dir;
  // The two items stand at x -0.4 and 0.4 in front of a camera tilted down by 20 degrees, so each
  // tap has its own point on the screen.
  dir.write("scenes/taps.json", R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, 0], "rotation": [20, 0, 0], "components": [{"type": "Camera"}]},
    {"name": "player", "tag": "Player", "components": [{"type": "CharacterController", "height": 1.8, "radius": 0.3, "center": [0, 0.9, 0]}]},
    {"name": "ui_item", "components": [{"type": "Text"}, {"type": "UiItem"}]},
    {"name": "game_controller", "components": [{"type": "GameController"}]},
    {"template": "item", "name": "left", "position": [-0.4, 0, 1.5]},
    {"template": "item", "name": "right", "position": [0.4, 0, 1.5]}]})");
  // The scenes folder is replaced by the temporary one, where the "item" template would otherwise
  // not be found.
  std::filesystem::copy(std::string(NOCTARA_SOURCE_DIR) + "/scenes/templates", dir.file("scenes/templates"));
  // The taps are 0.034 s apart, just over one frame at 30 frames a second, so the second begins as
  // soon as the first is over.
  dir.write("taps.txt", "0.5 tap_object left\n0.534 tap_object right\n");
  const Result r = run({"--headless", "--seconds", "1", "--data-dir", dir.file("data"), "--scenes-dir",
                        dir.file("scenes"), "--scene", "taps", "--set", "game_mode=collect", "--set", "game_level=1",
                        "--input", dir.file("taps.txt"), "--dump-state", "-"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Had the second tap been taken as part of the first, the count would be 1.
  EXPECT_EQ(r.state()["state"]["result_item"], 2);
}

}  // namespace e2e

namespace e2e {

// The same drag on the 1136 x 640 canvas turns the view by the same angle whatever the
// frame rate and however many pixels the window has: 300 canvas units, 300 * 0.7 * 7 / 30 degrees.
TEST(InputScripts, ADragTurnsByItsLengthOnTheCanvasAtEitherFrameRateInAnyWindow) {
  TempDir dir;
  dir.write("scenes/look.json", R"({"objects": [
    {"name": "player", "tag": "Player", "components": [{"type": "PlayerController"}]}]})");
  // The scale is the window's height over the canvas height of 640: 1280 / 640 is 2. The 2340x1080
  // window is wider in shape than the canvas, and its widths would give about 2.06 instead of the
  // expected 1.6875.
  struct Case {
    const char* window;
    const char* dt;
    float pixels_per_unit;
  };
  for (const Case& c : {Case{"1136x640", "0.0333333", 1}, Case{"1136x640", "0.0166667", 1},
                        Case{"2272x1280", "0.0333333", 2}, Case{"2340x1080", "0.0166667", 1080.0f / 640}}) {
    SCOPED_TRACE(std::string(c.window) + " every " + c.dt + " s");
    // Turns an offset in canvas units from x = 800 into window pixels. At a scale of 1.6875, at(0)
    // is 1350 and at(300) is 1856.25, a drag of 506.25 pixels for the same 300 units.
    const auto at = [&](float units) { return std::to_string(800 * c.pixels_per_unit + units * c.pixels_per_unit); };
    const std::string y = std::to_string(320 * c.pixels_per_unit);
    // The moves give positions, not steps: 120 and then 300 units from the start add up to 300,
    // not 420. The finger lifts where it last was, so the release adds no turn.
    dir.write("drag.txt", "0.1 touch_down 0 " + at(0) + " " + y + "\n0.2 touch_move 0 " + at(120) + " " + y +
                              "\n0.3 touch_move 0 " + at(300) + " " + y + "\n0.4 touch_up 0 " + at(300) + " " + y + "\n");
    // The run lasts 0.2 s beyond the release, so a view that kept turning afterwards would miss
    // the expected angle.
    const Result r = run({"--headless", "--seconds", "0.6", "--dt", c.dt, "--window-size", c.window, "--data-dir",
                          dir.file("data"), "--scenes-dir", dir.file("scenes"), "--scene", "look", "--input",
                          dir.file("drag.txt"), "--dump-state", "-"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // Held in a variable so that begin, end and the iterator found all belong to the same object.
    const auto objects = r.state()["objects"];
    const auto player = std::find_if(objects.begin(), objects.end(), [](const auto& o) { return o["name"] == "player"; });
    // Must stop the test here, because the next check dereferences the iterator.
    ASSERT_NE(player, objects.end());
    // The expected yaw is 49 degrees: 300 * 0.7 is 210, times 7 is 1470, divided by 30 is 49.
    EXPECT_NEAR((*player)["rotation"][1].get<float>(), 300 * 0.7f * 7 / 30, 0.05f);
  }
}

}  // namespace e2e
