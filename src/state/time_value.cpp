#include "state/time_value.h"

#include <cstdio>

namespace game {

std::string format_time(int value) {
  // At least four digits, the sign in front of them, ":" after the first two
  // characters: -1 shows as "-0:001", as a countdown past zero would.
  char digits[16];
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  std::snprintf(digits, sizeof digits, "%s%04lld", value < 0 ? "-" : "", magnitude);
  std::string shown = digits;
  shown.insert(2, ":");
  return shown;
}

}  // namespace game
