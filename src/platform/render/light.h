#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

enum class LightType { Directional, Point, Spot };

/// A light source; switched on and off by its enabled flag.
class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;        ///< Point and spot: distance where it fades out.
  float spot_angle = 30;   ///< Spot: full cone angle, degrees.
};

}  // namespace platform
