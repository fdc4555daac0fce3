#pragma once
namespace platform {

/// Easing curves: map elapsed fraction t (0..1) to progress.
enum class Ease { Linear, OutExpo, OutElastic };

/// Progress at fraction t; exactly 0 at t = 0 and 1 at t = 1.
float ease(Ease curve, float t);

}  // namespace platform
