#pragma once
#include <string>

namespace game {

/// A time value (minutes * 100 + seconds) as shown: at least four digits, ":" after the first two.
std::string format_time(int value);

}  // namespace game
