/*
 * Draws uniform numbers from the shared engine; an empty range returns min without advancing it.
 */
#include "platform/core/random.h"

namespace platform {

int Random::range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  // The distribution includes both ends: range(0, 3) draws from 0 to 2.
  return std::uniform_int_distribution<int>(min, max_exclusive - 1)(engine_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(engine_);
}

}  // namespace platform
