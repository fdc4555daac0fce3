/*
 * Gives a curve's progress, with clamps that make the ends exact, as OutExpo's formula alone would
 * stop near 0.999 at t = 1.
 */
#include "platform/tween/easing.h"

#include <cmath>
#include <numbers>

namespace platform {

float ease(Ease curve, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::OutElastic:
      return 1 + std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * 2 * std::numbers::pi_v<float> / 0.3f);
  }
  return t;
}

}  // namespace platform
