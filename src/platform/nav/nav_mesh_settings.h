#pragma once
#include "platform/core/component.h"

namespace platform {

/// The walker the navigation mesh is baked for; world units and degrees.
struct NavBakeSettings {
  float agent_radius = 0.4f;  ///< Kept clear of walls and drops.
  float agent_height = 1.8f;  ///< Headroom a floor needs to be walkable.
  float max_climb = 0.4f;     ///< Tallest step walked up.
  float max_slope = 45.0f;    ///< Steepest walkable slope.
  float cell_size = 0.2f;     ///< Horizontal voxel size; smaller is finer and slower.
};

/// A scene's own bake settings; without one the defaults above apply.
class NavMeshSettings : public Component, public NavBakeSettings {};

}  // namespace platform
