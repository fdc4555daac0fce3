// A closed door hides what is behind it: no sight line of an enemy's passes a
// closed doorway of the shipped mansion, not even along its edges, where the
// leaf meets the wall ends and the lintel.
#include <cmath>
#include <string>
#include <vector>

#include "mansion_fixture.h"
#include "platform/nav/nav_doorway.h"
#include "platform/physics/physics_world.h"

namespace mansion_test {

using platform::Vec3;

TEST_F(MansionTest, NoSightLinePassesAClosedDoorwayAnywhereAcrossItsOpening) {
  platform::Scene& s = run(1, "collect");
  // Rays straight through the doorway, one metre either side, every centimetre across its full cell and at the
  // heights an enemy's eyes and a player's body take, up to the lintel.
  constexpr float kCell = 1.0f, kLeafMiddle = 0.45f, kSide = 1.0f;
  std::vector<std::string> seen_through;
  int doorways = 0;
  for (const auto& o : s.objects()) {
    if (o->destroyed() || !o->get<platform::NavDoorway>()) continue;
    ++doorways;
    const platform::Transform& t = o->transform();
    const Vec3 middle = Vec3(t.world_matrix() * platform::Vec4(kLeafMiddle, 0, 0, 1));
    const Vec3 across = t.rotation() * Vec3(0, 0, 1), along = t.rotation() * Vec3(1, 0, 0);
    for (float height : {0.3f, 1.0f, 1.8f, 2.12f})
      for (int cm = -49; cm <= 49; ++cm) {
        const Vec3 on_line = middle + along * (cm / 100.0f * kCell) + Vec3(0, height, 0);
        const Vec3 from = on_line + across * kSide, to = on_line - across * kSide;
        const platform::RayHit hit = s.physics().raycast(from, to - from, 2 * kSide, platform::kSightMask);
        if (!hit) {
          seen_through.push_back(o->name() + " at " + std::to_string(cm) + " cm, " + std::to_string(height) + " m");
          break;
        }
      }
  }
  EXPECT_GT(doorways, 30);
  EXPECT_TRUE(seen_through.empty()) << seen_through.size() << " doorways seen through, e.g. " << seen_through.front();
}

}  // namespace mansion_test
