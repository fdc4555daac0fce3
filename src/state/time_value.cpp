#include "state/time_value.h"

#include <cstdio>

namespace game {

std::string format_time(int value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", value);
  std::string shown = digits;
  shown.insert(2, ":");
  return shown;
}

}  // namespace game
