// Input scripts: any bytes parse or give one error line naming the line.
#include "fuzz_support.h"
#include "game/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::InputScript script;
  std::string error;
  if (!script.parse(fuzz::text(data, size), "fuzzed.txt", error) && error.find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
