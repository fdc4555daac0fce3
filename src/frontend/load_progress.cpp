#include "frontend/load_progress.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The engine reports a scene as ready at this progress.
constexpr double kReadyAt = 0.9;
// Float noise in the reported value must not lift a whole percentage to the next one.
constexpr double kPercentNoise = 1e-4;
}  // namespace

LoadProgress LoadProgress::of(float reported) {
  const double value = std::clamp(static_cast<double>(reported) / kReadyAt, 0.0, 1.0);
  LoadProgress p;
  p.bar = static_cast<float>(value);
  p.percent = static_cast<int>(std::ceil(value * 100 - kPercentNoise));
  return p;
}

}  // namespace game
