#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/physics/raycast.h"

namespace physics_test {

using Raycast = PhysicsTest;

TEST_F(Raycast, ReportsTheNearestColliderWithItsObjectPointNormalAndDistance) {
  box("far", {-1, -1, 9}, {1, 1, 10});
  auto& near = box("near", {-1, -1, 4}, {1, 1, 5});
  const platform::RayHit hit = physics().raycast({0, 0, 0}, {0, 0, 3}, 30);  // not normalised
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, &near);
  EXPECT_EQ(hit.object, &near.object());
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

TEST_F(Raycast, StopsAtItsLength) {
  box("wall", {-1, -1, 4}, {1, 1, 5});
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
  EXPECT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 4.1f));
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}, 10)) << "no direction, no hit";
}

struct LayerCase {
  int layer;
  int mask;
  bool hit;
};

class RaycastLayers : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(RaycastLayers, HitsOnlyCollidersOnLayersOfTheMask) {
  auto& wall = box("wall", {-1, -1, 4}, {1, 1, 5});
  wall.object().set_layer(GetParam().layer);
  EXPECT_EQ(bool(physics().raycast({0, 0, 0}, {0, 0, 1}, 30, GetParam().mask)), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Masks, RaycastLayers,
                         ::testing::Values(LayerCase{0, -1, true}, LayerCase{31, -1, true},
                                           LayerCase{9, platform::kSightMask, false},
                                           LayerCase{10, platform::kSightMask, false},
                                           LayerCase{8, platform::kSightMask, true},
                                           LayerCase{11, platform::kSightMask, true},
                                           LayerCase{31, 1 << 3, false}, LayerCase{3, 1 << 3, true}));

TEST_F(Raycast, TriggersAreHitUnlessTheirLayerIsMaskedOut) {
  auto& zone = box("zone", {-1, -1, 2}, {1, 1, 3}, true);
  auto& wall = box("wall", {-1, -1, 4}, {1, 1, 5});
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).collider, &zone);
  zone.object().set_layer(9);
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30, platform::kSightMask).collider, &wall);
}

TEST_F(Raycast, PassesThroughTheColliderItStartsIn) {
  box("room", {-1, -1, -1}, {1, 1, 1}, true);
  auto& wall = box("wall", {-1, -1, 4}, {1, 1, 5});
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).collider, &wall);

  auto& ball = scene().create("ball");
  ball.transform().set_position({0, 0, 2});
  ball.add<platform::SphereCollider>().set_radius(0.5f);
  EXPECT_EQ(physics().raycast({0, 0, 2.2f}, {0, 0, 1}, 30).collider, &wall);
  EXPECT_EQ(physics().raycast({0, 0, 1}, {0, 0, 1}, 30).object, &ball);

  auto& pillar = scene().create("pillar");
  pillar.transform().set_position({5, 0, 0});
  pillar.add<platform::CapsuleCollider>().set_height(4);
  auto& ceiling = box("ceiling", {4, 5, -1}, {6, 6, 1});
  EXPECT_EQ(physics().raycast({5, 0, 0}, {0, 1, 0}, 30).collider, &ceiling) << "out through its end cap";
}

TEST_F(Raycast, SeesCollidersWhereTheirObjectsAreNowWithoutAStep) {
  auto& wall = box("wall", {-1, -1, 4}, {1, 1, 5});
  wall.transform().set_position({0, 0, 10.5f});
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 10, 1e-3f);

  auto& parent = scene().create("parent");
  wall.object().set_parent(&parent);
  parent.transform().set_position({0, 0, -5});  // moves the child with it
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 5, 1e-3f);
}

TEST_F(Raycast, FollowsRotationScaleAndCenter) {
  auto& o = scene().create("plank");
  o.transform().set_position({0, 0, 5});
  o.transform().set_local_scale({1, 1, 2});
  auto& plank = o.add<platform::BoxCollider>();
  plank.set_size({0.5f, 0.5f, 1});  // 2 deep once scaled
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 4, 1e-3f);
  o.transform().set_euler_angles({0, 90, 0});  // now 2 wide, 0.5 deep
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 4.75f, 1e-3f);
  EXPECT_TRUE(physics().raycast({0.9f, 0, 0}, {0, 0, 1}, 30));
  plank.set_center({0, 0, 2});  // 4 along its local z, which now points along world x
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 30));
}

TEST_F(Raycast, IgnoresCollidersSwitchedOffDeactivatedOrDestroyed) {
  auto& a = box("a", {-1, -1, 2}, {1, 1, 3});
  auto& b = box("b", {-1, -1, 4}, {1, 1, 5});
  auto& c = box("c", {-1, -1, 6}, {1, 1, 7});
  a.set_enabled(false);
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).collider, &b);
  b.object().set_active(false);
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).collider, &c);
  scene().destroy(c.object());
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 30));
  a.set_enabled(true);
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).collider, &a);
}

TEST_F(Raycast, ResizedShapesAreHitAtTheirNewSize) {
  auto& b = box("b", {-1, -1, 4}, {1, 1, 6});
  b.set_size({2, 2, 4});
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 3, 1e-3f);
  auto& o = scene().create("pillar");
  o.transform().set_position({0, 0, 2});
  auto& pillar = o.add<platform::CapsuleCollider>();
  pillar.set_radius(0.25f);
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 1.75f, 1e-3f);
  EXPECT_NEAR(physics().raycast({0, 0.7f, 0}, {0, 0, 1}, 30).distance, 1.75f, 1e-3f) << "straight side";
  pillar.set_height(1);
  EXPECT_NEAR(physics().raycast({0, 0.7f, 0}, {0, 0, 1}, 30).distance, 3, 1e-3f) << "now below the ray";
}

}  // namespace physics_test

namespace physics_test {

// The walk stops opening boxes past the nearest hit so far: among many boxes, in the order the tree holds
// them, it must still find the nearest one, as a slab test against each box finds it.
TEST_F(Raycast, FindsTheNearestOfManyBoxesAsATestOfEachBoxDoes) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> at(-20, 20), size(0.2f, 3), unit(-1, 1);
  struct Box {
    Vec3 lo, hi;
    const platform::Collider* collider;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < 300; ++i) {
    const Vec3 lo(at(rng), at(rng), at(rng)), hi = lo + Vec3(size(rng), size(rng), size(rng));
    boxes.push_back({lo, hi, &box(("box " + std::to_string(i)).c_str(), lo, hi)});
  }
  int hits = 0;
  for (int i = 0; i < 500; ++i) {
    const Vec3 from(at(rng), at(rng), at(rng)), dir = glm::normalize(Vec3(unit(rng), unit(rng), unit(rng)));
    float nearest = 30;
    const platform::Collider* expected = nullptr;
    for (const Box& b : boxes) {
      float enter = 0, leave = nearest;
      for (int k = 0; k < 3; ++k) {
        const float t0 = (b.lo[k] - from[k]) / dir[k], t1 = (b.hi[k] - from[k]) / dir[k];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
      }
      const bool inside = glm::all(glm::greaterThan(from, b.lo)) && glm::all(glm::lessThan(from, b.hi));
      if (!inside && enter < leave && enter < nearest) {
        nearest = enter;
        expected = b.collider;
      }
    }
    const platform::RayHit hit = physics().raycast(from, dir, 30);
    ASSERT_EQ(hit.collider, expected) << "ray " << i;
    if (expected) EXPECT_NEAR(hit.distance, nearest, 1e-3f) << "ray " << i;
    hits += expected != nullptr;
  }
  EXPECT_GT(hits, 100);
}

}  // namespace physics_test
