// What a player earns outlives the process, however it ends, and the phone's
// manners: a run pauses and the sound mutes when the app goes out of sight.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include <sqlite3.h>

#include "run_binary.h"

// Checks what survives in the store and how a run behaves once the app loses the foreground, by
// driving the real binary. Tests that need the game to end by itself use run() and read its dumped
// state; those that must end it from outside use spawn(), poll with eventually(), then signal and
// reap the child. Saved values are read back by a fresh process through stored_state(), or
// straight from the SQLite file by stored_coins(), which works while the game is still running.
// Each test has its own TempDir, so the processes within a test share state only through the data
// folder passed to them.
extern char** environ;

namespace e2e {
namespace {

// Frames enough that the run is still going when the test ends it.
constexpr const char* kForever = "100000000";

/// Starts noctara (under the build's emulator, if it has one) without waiting for it; the caller ends it.
pid_t spawn(const std::vector<std::string>& args) {
  std::vector<std::string> all;
  if (*NOCTARA_EMULATOR) all.push_back(NOCTARA_EMULATOR);
  all.push_back(NOCTARA_BINARY);
  all.insert(all.end(), args.begin(), args.end());
  // These pointers lead into the strings of `all`, so they are taken only once `all` is complete:
  // a later push_back could move the strings and leave them dangling. The closing null marks the
  // end of the list for posix_spawnp.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("ALSOFT_DRIVERS", "null", 1);
  EXPECT_EQ(::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  return pid;
}

/// The coin balance in a store file, read as another program would; -1 while there is none.
int stored_coins(const std::string& path) {
  sqlite3* db = nullptr;
  int coins = -1;
  // Opening read-only keeps this poll from creating the file itself, which would satisfy a test
  // waiting for the store to exist. A missing file, table or row all leave -1, so callers can
  // simply ask again.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'have_coin'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      coins = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return coins;
}

/// Waits up to 60 s for the condition.
template <class F>
bool eventually(F condition) {
  for (int i = 0; i < 600; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Starts the game for one frame without any --set, so the value can only come from the store or
// the game's defaults. A failed start gives -1.
int stored_state(const std::string& data, const char* field) {
  const Result r = run({"--headless", "--frames", "1", "--data-dir", data, "--dump-state", "-"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return r.exit_code == 0 ? r.state()["state"][field].get<int>() : -1;
}

// Returns a copy, so the result may outlive `state`. Indexing the null result with "text" yields
// null again, so a missing object fails a comparison with a string instead of crashing.
nlohmann::json active(const nlohmann::json& state, const std::string& name) {
  for (const auto& o : state["objects"])
    if (o["name"] == name && o["active"] == true) return o;
  return nullptr;
}

TEST(Progress, ABackToTitleInTheResultScreensFirstFrameKeepsTheAwardAfterARestart) {
  TempDir dir;
  dir.write("click.txt", "0.0 click bt_back_to_title\n");
  const Result r = run({"--headless", "--seconds", "0.5", "--data-dir", dir.file("data"), "--scene", "scene_gameclear",
                        "--set", "have_coin=1000", "--set", "game_level=3", "--set", "game_time=431", "--input",
                        dir.file("click.txt"), "--dump-state", "-"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // 1000 coins to start with plus 90 for the level 3 run; the click at 0.0 must not outrun that
  // award.
  EXPECT_EQ(r.state()["state"]["have_coin"], 1090);
  EXPECT_EQ(stored_state(dir.file("data"), "have_coin"), 1090);
  EXPECT_EQ(stored_state(dir.file("data"), "best_time3"), 431);
}

TEST(Progress, ATerminationSignalEndsTheGameByTheSavingWayOut) {
  for (int sig : {SIGTERM, SIGINT}) {
    TempDir dir;
    const std::string store = dir.file("data/prefs.sqlite");
    const pid_t pid =
        spawn({"--headless", "--frames", kForever, "--data-dir", dir.file("data"), "--set", "have_coin=777"});
    // The store is made after the signals are taken over: from then on a signal saves.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(store); }));
    ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WIFEXITED is false for a process the signal itself killed, so this tells an orderly exit
    // from a sudden death.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << sig;
    EXPECT_EQ(stored_coins(store), 777) << "signal " << sig;
  }
}

TEST(Progress, AnAppKilledAfterGoingToTheBackgroundKeepsWhatItHad) {
  for (const char* away : {"background", "focus_lost"}) {
    TempDir dir;
    dir.write("away.txt", std::string("0.5 ") + away + "\n");
    const std::string store = dir.file("data/prefs.sqlite");
    const pid_t pid = spawn({"--headless", "--frames", kForever, "--data-dir", dir.file("data"), "--set",
                             "have_coin=500", "--input", dir.file("away.txt")});
    // The result is kept and checked only after the kill, so the endless child is ended and reaped
    // even when the save never shows up.
    const bool saved = eventually([&] { return stored_coins(store) == 500; });
    ::kill(pid, SIGKILL);  // as a phone ends a backgrounded app: no way out runs
    ::waitpid(pid, nullptr, 0);
    EXPECT_TRUE(saved) << away;
    EXPECT_EQ(stored_state(dir.file("data"), "have_coin"), 500) << away;
  }
}

TEST(PhoneManners, AnotherWindowInFrontPausesABombRunWithItsMenuAndMutesItUntilFocusReturns) {
  TempDir dir;
  dir.write("away.txt", "1.5 focus_lost\n");
  dir.write("back.txt", "1.5 focus_lost\n4.0 focus_gained\n");
  const std::vector<std::string> run_args = {"--headless", "--seconds", "6", "--data-dir", dir.file("data"),
                                             "--scene", "scene_mansion", "--set", "game_mode=bomb", "--set",
                                             "game_level=1", "--dump-state", "-", "--input"};
  auto with = [&](const char* script) {
    std::vector<std::string> a = run_args;
    a.push_back(dir.file(script));
    return run(a);
  };
  const Result away = with("away.txt");
  ASSERT_EQ(away.exit_code, 0) << away.err;
  const auto s = away.state();
  EXPECT_EQ(s["time_scale"], 0);
  EXPECT_EQ(s["muted"], true);
  EXPECT_FALSE(active(s, "menu_panel").is_null());
  // The limit starts at 06:00; a countdown still running through all 6 s would be down to about
  // 05:54.
  EXPECT_EQ(active(s, "ui_limit")["text"], "LIMIT 05:59") << "the countdown stood still from 1.5 s on";

  const Result back = with("back.txt");
  ASSERT_EQ(back.exit_code, 0) << back.err;
  EXPECT_EQ(back.state()["muted"], false);
  EXPECT_EQ(back.state()["time_scale"], 0) << "the menu waits for the player";
}

TEST(Mansion, TheFirstRunOfEveryLaunchIsLaidOutAfresh) {
  TempDir dir;
  auto layout = [&] {
    const Result r = run({"--headless", "--frames", "2", "--data-dir", dir.file("data"), "--scene", "scene_mansion",
                          "--set", "game_mode=collect", "--set", "game_level=1", "--dump-state", "-"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::set<std::string> kept;
    // Held in a variable because a temporary indexed in the loop header could be gone before the
    // first pass.
    const nlohmann::json state = r.state();
    for (const auto& o : state["objects"])
      if (o["tag"] == "Item" || o["tag"] == "Skill") kept.insert(o["position"].dump());
    return kept;
  };
  // No --seed is given, and both launches use the same data folder. The sets hold positions
  // without names, so items merely swapping places would count as the same layout.
  const auto first = layout();
  const auto second = layout();
  EXPECT_FALSE(first.empty());
  EXPECT_NE(first, second);
}

TEST(Mansion, TheMenusVideoGivesOneMoreVisionjackUseOnlyWhenWatchedToTheEnd) {
  TempDir dir;
  dir.write("video.txt",
            "0.5 click bt_play\n1.0 click bt_ok\n1.5 click bt_start\n8.0 click bt_menu\n9.0 click bt_skill_video\n");
  // Both cases share one data folder, with the full video first, so the 1 in the second also shows
  // that the extra use is not carried into the next launch.
  for (auto [ads, uses] : {std::pair{"fill", "2"}, std::pair{"close-early", "1"}}) {
    const Result r = run({"--headless", "--dt", "0.1", "--seconds", "14", "--data-dir", dir.file("data"), "--ads", ads,
                          "--input", dir.file("video.txt"), "--dump-state", "-"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto s = r.state();
    ASSERT_EQ(s["scene"], "scene_mansion");
    EXPECT_EQ(active(s, "ui_skill")["text"], uses) << ads;
  }
}

}  // namespace
}  // namespace e2e
