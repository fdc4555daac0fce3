// noctara: the game, and the tool that tests and scripts drive.
#include <cstdio>
#include <string>

#include "game/command_line.h"
#include "game/runner.h"
#include "platform/render/driver_leaks.h"

#ifdef NOCTARA_LEAK_CHECK
// The game's own binary says nothing at exit when all is well: LeakSanitizer would list the
// suppressions it used (test programs set their own options).
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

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
