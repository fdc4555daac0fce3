#include "platform/render/draw_order.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Vec3;

// Meshes named by where their centres lie (the renderer pointer stands in for a name).
std::string drawn(const std::vector<Vec3>& centres, const std::vector<float>& radii, Vec3 eye) {
  static const char* names[] = {"a", "b", "c", "d", "e"};
  platform::DrawOrder order;
  order.add({reinterpret_cast<const platform::MeshRenderer*>(names[0]), nullptr, {}, {}, {}, 0});  // forgotten
  order.clear();
  for (std::size_t i = 0; i < centres.size(); ++i)
    order.add({reinterpret_cast<const platform::MeshRenderer*>(names[i]), nullptr, {}, {}, centres[i], radii[i]});
  std::string out;
  order.draw_nearest_first(eye, [&](const platform::SeenMesh& s) { out += reinterpret_cast<const char*>(s.renderer); });
  return out;
}

TEST(DrawOrder, NearestCentreFirstAndEqualDistancesInTheOrderSeen) {
  struct Case {
    const char* what;
    std::vector<Vec3> centres;
    std::vector<float> radii;
    Vec3 eye;
    const char* expected;
  };
  const Case cases[] = {
      {"by distance", {{5, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {1, 1, 1}, {0, 0, 0}, "bca"},
      {"from where the eye is", {{5, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {1, 1, 1}, {6, 0, 0}, "acb"},
      // A floor's sphere holds the eye, yet its centre is far: it comes after the near box.
      {"a big sphere by its centre", {{0, 0, 8}, {0, 0, 2}}, {10, 0.5f}, {0, 0, 0}, "ba"},
      {"equal distances keep their order", {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, 0, 1}}, {1, 1, 1, 1}, {0, 0, 0}, "dabc"},
      {"nothing seen", {}, {}, {0, 0, 0}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(drawn(c.centres, c.radii, c.eye), c.expected) << c.what;
}

}  // namespace
