#pragma once
// One whole game played by the bot through the binary: title, run, result,
// back at the title. The state dump tells how the run ended.
#include <string>
#include <vector>

#include "e2e/run_binary.h"

namespace bot_test {

/// A run the bot is asked to play.
struct Game {
  int level = 1;
  std::string mode = "collect";
  std::string enemy = "zombie";
};

/// Plays one game from the title with a fresh save in the folder's `save`; every mode, enemy and
/// the hell level unlocked.
inline e2e::Result play(const e2e::TempDir& dir, const std::string& save, const Game& g, int seed) {
  std::vector<std::string> args = {"--headless", "--autoplay", "--seed", std::to_string(seed), "--data-dir",
                                   dir.file(save), "--dump-state", "-",
                                   // Past the 60 minutes every run ends by itself; this only stops a stuck menu.
                                   "--seconds", "4000"};
  for (const char* unlock : {"level_hell", "mode_help", "mode_bomb", "mode_daylight", "enemy_knight", "enemy_lumika"}) {
    args.push_back("--set");
    args.push_back(std::string(unlock) + "=1");
  }
  for (const std::string& s : {"game_level=" + std::to_string(g.level), "game_mode=" + g.mode, "game_enemy=" + g.enemy}) {
    args.push_back("--set");
    args.push_back(s);
  }
  return e2e::run(args);
}

}  // namespace bot_test
