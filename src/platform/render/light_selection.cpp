/*
 * Turns the scene's lights into shader input. gather_lights flattens them into world-space
 * records, from which atmosphere_for derives ambient and fog and select_lights picks a few for
 * each draw. The picks are indices, so bind_lights needs the same, unchanged list.
 */
#include "platform/render/light_selection.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/gl.h"
#include "platform/render/gl_program.h"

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
    // The floor keeps 1 / range finite in bind_lights.
    info.range = std::max(l->range, 1e-3f);
    // The full angle is halved: 30 degrees gives an edge at 15 and a full-bright core at 11.25.
    // The clamp keeps the half angle below 90.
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
  // The strongest channel counts as daylight, capped at 1; at full day the fog falls from 0.09 to
  // 0.0135.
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
      // Distance to the sphere's surface, zero inside it. Spots are judged by range alone, not by
      // where they point.
      key = std::max(0.0f, glm::length(l.position - center) - radius);
      if (key >= l.range) continue;
    }
    if (count == kMaxLightsPerDraw && key >= best[count - 1].first) continue;
    // A free slot is taken, or the furthest light gives up its place; nearer keys then shift
    // along. With three slots holding 1, 4 and 6, a key of 3 leaves 1, 3 and 4. Equal keys keep
    // list order.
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

void bind_lights(GlProgram& lit, const std::vector<LightInfo>& lights, const std::array<int, kMaxLightsPerDraw>& chosen,
                 int count) {
  Vec4 position[kMaxLightsPerDraw];
  Vec3 direction[kMaxLightsPerDraw], color[kMaxLightsPerDraw], cone[kMaxLightsPerDraw];
  for (int k = 0; k < count; ++k) {
    const LightInfo& l = lights[chosen[k]];
    const float kind = l.type == LightType::Directional ? 0.0f : l.type == LightType::Point ? 1.0f : 2.0f;
    // The kind travels in w, so these numbers must match the shader's.
    position[k] = Vec4(l.position, kind);
    direction[k] = l.direction;
    color[k] = l.color;
    cone[k] = {1.0f / l.range, l.cos_outer, l.cos_inner};
  }
  glUniform1i(lit.uniform("u_light_count"), count);
  // With no lights the arrays are unfilled, and the count alone tells the shader.
  if (count == 0) return;
  // These calls write to the program in use, so lit must be active first.
  glUniform4fv(lit.uniform("u_light_position"), count, &position[0].x);
  glUniform3fv(lit.uniform("u_light_direction"), count, &direction[0].x);
  glUniform3fv(lit.uniform("u_light_color"), count, &color[0].x);
  glUniform3fv(lit.uniform("u_light_cone"), count, &cone[0].x);
}

}  // namespace platform
