/*
 * Checks which lights a draw gets and what ambient light and fog a set of lights brings.
 * select_lights takes the lights and the object's sphere, returns a count and fills the array with
 * indices into the list, so the expected numbers are positions in it.
 */
#include "platform/render/light_selection.h"

#include <gtest/gtest.h>

namespace {

using platform::LightInfo;
using platform::LightType;

LightInfo point_at(float x, float range = 10) {
  LightInfo l;
  l.type = LightType::Point;
  l.position = {x, 0, 0};
  l.range = range;
  return l;
}

TEST(LightSelection, ADrawTakesDaylightFirstThenTheNearestLightsThatReachIt) {
  LightInfo sun;
  sun.type = LightType::Directional;
  // The light at 50 m has a range of 10 and cannot reach. That leaves six for four places, so
  // those at 4 m and 9 m lose theirs to nearer ones.
  std::vector<LightInfo> lights = {point_at(9), point_at(1), point_at(50), sun, point_at(4), point_at(2), point_at(3)};
  std::array<int, platform::kMaxLightsPerDraw> chosen{};
  const int n = platform::select_lights(lights, {0, 0, 0}, 0.5f, chosen);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(chosen[0], 3);  // the sun
  EXPECT_EQ(chosen[1], 1);  // 1 m
  EXPECT_EQ(chosen[2], 5);  // 2 m
  EXPECT_EQ(chosen[3], 6);  // 3 m
}

TEST(LightSelection, ALightOutOfRangeOfTheObjectIsLeftOut) {
  std::vector<LightInfo> lights = {point_at(6, 5), point_at(6, 7)};
  std::array<int, platform::kMaxLightsPerDraw> chosen{};
  // The object's sphere reaches 0.5 m toward the lights: 5.5 m away, beyond the first's 5 m range.
  ASSERT_EQ(platform::select_lights(lights, {0, 0, 0}, 0.5f, chosen), 1);
  EXPECT_EQ(chosen[0], 1);
}

TEST(LightSelection, WithoutDaylightTheMansionIsDarkAndFoggyAndDaylightLiftsBoth) {
  LightInfo sun;
  sun.type = LightType::Directional;
  const platform::Atmosphere night = platform::atmosphere_for({point_at(0)});
  const platform::Atmosphere day = platform::atmosphere_for({sun});
  EXPECT_LT(night.ambient.g, 0.05f);
  EXPECT_EQ(night.fog_color, platform::Vec3(0));
  // The day is held against the night, not against fixed numbers, so both can be retuned while
  // these ratios hold.
  EXPECT_GT(day.ambient.g, 5 * night.ambient.g);
  EXPECT_LT(day.fog_density, night.fog_density / 2);
}

}  // namespace
