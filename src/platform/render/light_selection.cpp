#include "platform/render/light_selection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {

namespace {
// Night: almost nothing outside the lights, and black fog that swallows the far end of a corridor.
constexpr Vec3 kNightAmbient{0.025f, 0.025f, 0.035f};
constexpr float kNightFogDensity = 0.09f;
// Share of a directional light that fills shadowed sides as daylight bounce.
constexpr float kDaylightFill = 0.35f;
}  // namespace

std::vector<LightInfo> gather_lights(Scene& scene) {
  std::vector<LightInfo> out;
  for (Light* l : scene.all_of<Light>()) {
    if (!l->active_and_enabled() || l->intensity <= 0) continue;
    LightInfo info;
    info.type = l->type;
    info.position = l->transform().position();
    info.direction = glm::normalize(l->transform().forward());
    info.color = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
    info.range = std::max(l->range, 1e-3f);
    const float half = glm::radians(std::clamp(l->spot_angle, 1.0f, 179.0f) * 0.5f);
    info.cos_outer = std::cos(half);
    info.cos_inner = std::cos(half * 0.75f);
    out.push_back(info);
  }
  return out;
}

Atmosphere atmosphere_for(const std::vector<LightInfo>& lights) {
  Vec3 daylight(0);
  for (const auto& l : lights)
    if (l.type == LightType::Directional) daylight += l.color;
  const float day = std::min(1.0f, std::max({daylight.r, daylight.g, daylight.b}));
  return {kNightAmbient + daylight * kDaylightFill, Vec3(0), kNightFogDensity * (1.0f - 0.85f * day)};
}

int select_lights(const std::vector<LightInfo>& lights, Vec3 center, float radius,
                  std::array<int, kMaxLightsPerDraw>& chosen) {
  // Key: directional lights first (distance -1), then by distance to the sphere.
  std::array<std::pair<float, int>, kMaxLightsPerDraw> best;
  int count = 0;
  for (int i = 0; i < int(lights.size()); ++i) {
    const LightInfo& l = lights[i];
    float key = -1;
    if (l.type != LightType::Directional) {
      key = std::max(0.0f, glm::length(l.position - center) - radius);
      if (key >= l.range) continue;
    }
    if (count == kMaxLightsPerDraw && key >= best[count - 1].first) continue;
    int at = count < kMaxLightsPerDraw ? count++ : count - 1;
    while (at > 0 && best[at - 1].first > key) {
      best[at] = best[at - 1];
      --at;
    }
    best[at] = {key, i};
  }
  for (int k = 0; k < count; ++k) chosen[k] = best[k].second;
  return count;
}

}  // namespace platform
