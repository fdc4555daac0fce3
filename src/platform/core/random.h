#pragma once
#include <cstdint>
#include <random>

namespace platform {

/// The one shared uniform random source; seeded from the command line to replay a run.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  /// Reseeds the source.
  void seed(std::uint64_t s) { engine_.seed(s); }
  /// A whole number from min up to but not including max (min when the range is empty).
  int range(int min, int max_exclusive);
  /// A number from min to max inclusive.
  float range(float min, float max);
  /// A number from 0 to 1.
  float value() { return range(0.0f, 1.0f); }
  /// Raw 32-bit output, to seed other generators reproducibly.
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace platform
