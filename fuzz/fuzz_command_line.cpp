// The command line: the bytes, split at NUL bytes, are the arguments.
#include <vector>

#include "fuzz_support.h"
#include "game/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::text(data, size);
  std::vector<std::string> args{"noctara"};
  // Using <= lets the empty argument after a final NUL through, and empty input still gives one
  // argument. The bytes "a", NUL, "b" have size 3: end is 1, then 3, and start reaches 4, which
  // ends the loop.
  for (std::size_t start = 0; start <= text.size();) {
    const auto end = std::min(text.find('\0', start), text.size());
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string error;
  const auto options = game::parse_command_line(static_cast<int>(args.size()), argv.data(), error);
  if (!options && (error.empty() || error.find('\n') != std::string::npos)) __builtin_trap();
  return 0;
}
