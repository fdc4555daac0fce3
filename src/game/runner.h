#pragma once
#include "game/command_line.h"

namespace game {

/// Runs the game as the options say; returns the process exit code
/// (0 done, 1 a failure while running, 2 bad input: flags, script, scene file).
int run(const RunOptions& options);

}  // namespace game
