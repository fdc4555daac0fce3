#pragma once
#include <cstdint>

namespace platform {

/// The frame's clock, read once per frame.
struct Time {
  float delta_time = 0;           ///< Scaled seconds of this frame.
  float unscaled_delta_time = 0;  ///< Real seconds of this frame.
  float time_scale = 1;           ///< 0 freezes scaled time; 1 is normal speed.
  double time = 0;                ///< Scaled seconds since start, this frame included.
  double unscaled_time = 0;       ///< Real seconds since start.
  std::uint64_t frame = 0;        ///< Frames run so far, this one included.
  int target_frame_rate = 30;     ///< Frames per second a windowed run aims for.
  float fixed_delta_time = 0.02f; ///< Scaled seconds of one physics step.
};

}  // namespace platform
