// The store as the player's machine may leave it: read-only, full, or held by another instance.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "run_binary.h"

using ::testing::HasSubstr;

namespace e2e {

namespace {

// A store holding what a player earned, written as the game writes it.
void write_store(const std::string& data_dir) {
  const Result made = run({"--headless", "--frames", "1", "--data-dir", data_dir});
  ASSERT_EQ(made.exit_code, 0) << made.err;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data_dir + "/prefs.sqlite").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('have_coin', 500), ('mode_bomb', 1)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

std::string notice(const Result& r) {
  const auto state = r.state();
  for (const auto& o : state["objects"])
    if (o["name"] == "store_notice") return o["text"];
  return "(no notice on the screen)";
}

// Mounts need a mount namespace of our own: root, or a kernel that lets anyone have one.
bool can_mount() { return std::system("unshare -m true >/dev/null 2>&1") == 0; }

struct UnwritableStore {
  const char* name;
  const char* mount;  ///< Shell commands run in a mount namespace; $D is the data folder.
  const char* lang;
  const char* notice;
};

class UnwritableStores : public ::testing::TestWithParam<UnwritableStore> {};

}  // namespace

TEST_P(UnwritableStores, AreReadSoThePlayerKeepsCoinsAndUnlocksAndIsToldProgressIsNotSaved) {
  if (!can_mount()) GTEST_SKIP() << "no mount namespace here";
  TempDir dir;
  const std::string data = dir.file("data");
  write_store(data);
  const std::string prefix = "D=" + quote(data) + " unshare -m sh -c '" + GetParam().mount + " && exec env \"$@\"' sh";
  const Result r = run({"--headless", "--frames", "2", "--data-dir", data, "--set", std::string("lang=") + GetParam().lang,
                        "--dump-state", "-"},
                       prefix);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["state"]["have_coin"], 500);
  EXPECT_EQ(r.state()["state"]["mode_bomb"], true);
  EXPECT_THAT(r.err, HasSubstr("cannot be written"));
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(notice(r), GetParam().notice);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnwritableStores,
    ::testing::Values(
        UnwritableStore{"ReadOnlyFile", "mount --bind $D/prefs.sqlite $D/prefs.sqlite && mount -o remount,bind,ro $D/prefs.sqlite",
                        "jp", "セーブデータに書き込めないため、進み具合は保存されません"},
        UnwritableStore{"ReadOnlyFolder", "mount --bind $D $D && mount -o remount,bind,ro $D", "en",
                        "The save file cannot be written: progress will not be saved"},
        UnwritableStore{"FullDisk",
                        "cp $D/prefs.sqlite $D/.. && mount -t tmpfs -o size=256k tmpfs $D && mv $D/../prefs.sqlite $D && "
                        "(dd if=/dev/zero of=$D/fill bs=4k 2>/dev/null; true)",
                        "en", "The save file cannot be written: progress will not be saved"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// File modes bind a player, not root: as root the game runs as the user nobody, who owns the
// store. Empty when that cannot be (no setpriv, or a checkout that nobody may enter).
std::string as_player(const std::string& data_dir) {
  if (::geteuid() != 0) return "";
  const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  if (std::system((nobody + " test -x " + quote(NOCTARA_BINARY) + " 2>/dev/null").c_str()) != 0) return "";
  if (std::system(("chown -R 65534:65534 " + quote(data_dir)).c_str()) != 0) return "";
  return nobody + " env";
}

// What a game killed after a save leaves: the save still in the write-ahead log beside the file.
void leave_in_log(const std::string& file, int coins) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const std::string sql = "UPDATE prefs SET value = " + std::to_string(coins) + " WHERE key = 'have_coin'";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

struct ReadOnlyFile {
  const char* name;
  bool save_in_log;  ///< The last save never reached the file, only its log.
  int coins;         ///< What the player holds.
};

class ReadOnlyFiles : public ::testing::TestWithParam<ReadOnlyFile> {};

}  // namespace

TEST_P(ReadOnlyFiles, AreReadAndTakeSavesAgainOnceTheyAreWritable) {
  TempDir dir;
  const std::string data = dir.file("data");
  const std::string file = data + "/prefs.sqlite";
  write_store(data);
  if (GetParam().save_in_log) leave_in_log(file, GetParam().coins);
  const std::string player = as_player(data);
  if (::geteuid() == 0 && player.empty()) GTEST_SKIP() << "root, and no other user who can run the game";
  namespace fs = std::filesystem;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
  const std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", data};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), args.begin(), args.end());
    return more;
  };
  Result r = run(with({"--dump-state", "-"}), player);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["state"]["have_coin"], GetParam().coins);
  EXPECT_THAT(r.err, HasSubstr("cannot be written"));

  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  r = run(with({"--set", "have_coin=900"}), player);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "") << "a save to the file made writable again";
  r = run(with({"--dump-state", "-"}), player);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.state()["state"]["have_coin"], 900);
}

INSTANTIATE_TEST_SUITE_P(Stores, ReadOnlyFiles,
                         ::testing::Values(ReadOnlyFile{"AfterAGameThatEnded", false, 500},
                                           ReadOnlyFile{"AfterAGameKilledAfterASave", true, 700}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Store, ASecondInstanceOnTheSameStoreSaysSoAndExitsWithTwo) {
  TempDir dir;
  const std::string data = dir.file("data");
  write_store(data);
  // The first instance holds the store's folder as long as it runs.
  const int held = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const Result second = run({"--headless", "--frames", "1", "--data-dir", data});
  ::close(held);
  EXPECT_EQ(second.exit_code, 2);
  EXPECT_THAT(second.err, HasSubstr("another instance of the game is using"));
  EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
  EXPECT_EQ(run({"--headless", "--frames", "1", "--data-dir", data}).exit_code, 0) << "the lock outlived its holder";
}

TEST(Store, ARelativeXdgDataHomeIsIgnoredForTheHomeFolder) {
  TempDir dir;
  const std::string relative = "noctara-relative-" + std::to_string(::getpid());
  const Result r = run({"--headless", "--frames", "1"}, "env XDG_DATA_HOME=" + relative + " HOME=" + quote(dir.path().string()));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / ".local/share/noctara/prefs.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(relative));
}

}  // namespace e2e
