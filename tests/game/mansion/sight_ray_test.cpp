// Ray casts in the shipped mansion (walls, doors, furniture, zones and enemies) report the collider that
// Bullet's broadphase walk reports, with the enemies walking between the rays.
#include <random>

#include "mansion_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast.h"
#include "support/broadphase_ray.h"

namespace mansion_test {

using platform::Vec3;

TEST_F(MansionTest, RaysReportTheColliderTheBroadphaseWalkReports) {
  Vec3 lo(1e9f), hi(-1e9f);
  for (const auto& o : run(5, "collect").objects())
    if (o->get<platform::Collider>()) {
      lo = glm::min(lo, o->transform().position());
      hi = glm::max(hi, o->transform().position());
    }
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(lo.x, hi.x), y(lo.y, hi.y + 2), z(lo.z, hi.z), unit(-1, 1);
  int hits = 0;
  for (int batch = 0; batch < 20; ++batch) {
    // A catch ends the run: start another.
    if (engine_->scene().name() != "scene_mansion" || batch == 0) {
      run(5, "collect");
      // Out of the start area, so that the enemies wake and walk.
      platform::Object* player = engine_->scene().find("player");
      ASSERT_NE(player, nullptr);
      player->transform().set_position(player->transform().position() + Vec3(-3, 0, -6));
    }
    frames(15);
    platform::Scene& s = engine_->scene();
    const platform::Object* player = s.find("player");
    if (!player) continue;  // caught in these frames
    for (int i = 0; i < 250; ++i) {
      // Half towards the player, as the enemies look; the floors' tops and the zones' share one height.
      const Vec3 from(x(rng), y(rng), z(rng));
      const Vec3 dir = i % 2 ? Vec3(unit(rng), unit(rng) * 0.3f, unit(rng)) : player->transform().position() - from;
      const int mask = i % 3 ? platform::kSightMask : -1;
      const platform::Collider* found = s.physics().raycast(from, dir, 30, mask).collider;  // poses brought up to date
      ASSERT_EQ(found, test_support::broadphase_ray(s, from, dir, 30, mask)) << "batch " << batch << ", ray " << i;
      hits += found != nullptr;
    }
  }
  EXPECT_GT(hits, 2000);
}

}  // namespace mansion_test
