// A process killed at any moment leaves the last save it completed, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 20;  // about the game state's stored fields

std::string key(int i) { return "key" + std::to_string(i); }

// Saves generation after generation of every key, as fast as it can, until killed.
[[noreturn]] void save_forever(const std::string& path) {
  platform::Log log;
  auto store = platform::PrefStore::open(path, log);
  for (int gen = store->get_int(key(0), 0) + 1;; ++gen) {
    for (int i = 0; i < kKeys; ++i) store->set_int(key(i), gen);
    store->set_string("text", std::string(static_cast<std::size_t>(gen % 500), 'x'));
    store->flush();
  }
}

TEST(PrefStoreKill, EveryKillLeavesOneWholeGenerationAndNoneIsLostOrGoesBack) {
  const fs::path dir = fs::temp_directory_path() / ("noctara-prefs-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string path = (dir / "prefs.sqlite").string();
  std::mt19937 rng(12345);
  int last = 0;
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_forever(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 60)(rng)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    platform::Log log;
    auto store = platform::PrefStore::open(path, log);
    EXPECT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines().front();
    const int gen = store->get_int(key(0), 0);
    // Before the first whole save every key is missing and reads 0, as key0 does.
    for (int i = 1; i < kKeys; ++i) ASSERT_EQ(store->get_int(key(i), 0), gen) << "round " << round << ", " << key(i);
    if (gen > 0) {
      EXPECT_EQ(store->get_string("text", "?"), std::string(static_cast<std::size_t>(gen % 500), 'x'));
    }
    EXPECT_GE(gen, last) << "round " << round;
    last = gen;
  }
  EXPECT_GT(last, 0) << "no save ever completed";
  fs::remove_all(dir);
}

}  // namespace
