// noctara: the game, and the tool that tests and scripts drive.
#include <cstdio>
#include <string>

#include "game/command_line.h"
#include "game/runner.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = game::parse_command_line(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "noctara: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(game::usage().c_str(), stdout);
    return 0;
  }
  return game::run(*options);
}
