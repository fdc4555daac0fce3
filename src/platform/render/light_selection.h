#pragma once
// Which lights a draw takes: software rendering pays for every light on every
// pixel, so each draw takes a few, the daylight first and then the nearest.
#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/light.h"
#include "platform/render/shaders.h"

namespace platform {

class GlProgram;
class Scene;

/// A switched-on light in world space, ready for the shader.
struct LightInfo {
  LightType type = LightType::Point;
  Vec3 position{0};
  Vec3 direction{0, 0, 1};  ///< The way it shines.
  Vec3 color{1};            ///< Colour times intensity.
  float range = 10;
  float cos_outer = 0, cos_inner = 0;  ///< Spot cone: edge and full-bright core.
};

/// The scene's ambient light and fog, from its lights: dark and foggy unless daylight shines.
struct Atmosphere {
  Vec3 ambient{0};
  Vec3 fog_color{0};
  float fog_density = 0;
};

/// Every enabled light on an active object.
std::vector<LightInfo> gather_lights(Scene& scene);
/// Ambient and fog for these lights.
Atmosphere atmosphere_for(const std::vector<LightInfo>& lights);
/// Up to kMaxLightsPerDraw lights that reach a sphere: directional first, then nearest; returns how many.
int select_lights(const std::vector<LightInfo>& lights, Vec3 center, float radius,
                  std::array<int, kMaxLightsPerDraw>& chosen);

/// Hands the chosen lights to the lit shader's light uniforms (the program in use).
void bind_lights(GlProgram& lit, const std::vector<LightInfo>& lights, const std::array<int, kMaxLightsPerDraw>& chosen,
                 int count);

}  // namespace platform
