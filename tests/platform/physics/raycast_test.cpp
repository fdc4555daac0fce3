/*
 * Checks what a raycast through the fixture's physics() reports: the collider, its object, the
 * point, the normal and the distance. The early tests place a few shapes by hand, so the expected
 * distances follow from their coordinates. The later ones build crowds from fixed seeds and
 * compare each ray with a second answer, either a slab test over the boxes or
 * test_support::broadphase_ray. Several tests change poses, sizes or the enabled state between
 * rays without running a frame, so a raycast has to pick such changes up by itself.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "support/broadphase_ray.h"
#include "platform/physics/raycast.h"

namespace physics_test {

using Raycast = PhysicsTest;

TEST_F(Raycast, ReportsTheNearestColliderWithItsObjectPointNormalAndDistance) {
  box("far", {-1, -1, 9}, {1, 1, 10});
  auto& near = box("near", {-1, -1, 4}, {1, 1, 5});
  // The direction is 3 long, yet the distance must come back as 4 world units; counted in lengths
  // of the direction it would be 4/3.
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
  // The near face lies at z 4, so a ray of 3.9 ends just short of it and one of 4.1 gets there.
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
  EXPECT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 4.1f));
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 0}, 10)) << "no direction, no hit";
}

// A collider can be hit when bit `layer` of the mask is set. A mask of -1 has all 32 bits set, so
// even layer 31, the sign bit, passes; 1 << 3 lets layer 3 through and stops layer 31.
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

// The four sight cases pin both edges of the gap in kSightMask: layers 9 and 10 are left out,
// their neighbours 8 and 11 are kept.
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
  // Layer 9 is outside kSightMask, so the same ray now goes through the zone at z 2 and ends on
  // the wall at z 4.
  zone.object().set_layer(9);
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30, platform::kSightMask).collider, &wall);
}

TEST_F(Raycast, PassesThroughTheColliderItStartsIn) {
  // The ray starts at the centre of this box, and its far side at z 1 must not count as a hit
  // either.
  box("room", {-1, -1, -1}, {1, 1, 1}, true);
  auto& wall = box("wall", {-1, -1, 4}, {1, 1, 5});
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).collider, &wall);

  auto& ball = scene().create("ball");
  ball.transform().set_position({0, 0, 2});
  ball.add<platform::SphereCollider>().set_radius(0.5f);
  // The ball spans z 1.5 to 2.5. A start at 2.2 is inside it, so the wall is reported; a start at
  // 1 is in front of it, so the ball is.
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
  // The object sits at the middle of its box, which is 1 deep, so a centre at 10.5 puts the near
  // face at 10.
  wall.transform().set_position({0, 0, 10.5f});
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 10, 1e-3f);

  auto& parent = scene().create("parent");
  // The parent is still at the origin here, so the wall stays put until the parent moves; then its
  // face goes from 10 to 5.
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
  // The 0.5 side now faces the ray, so the hit is at 5 - 0.25 = 4.75. The next ray, at x 0.9, hits
  // only because the plank now reaches 1 to either side.
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 4.75f, 1e-3f);
  EXPECT_TRUE(physics().raycast({0.9f, 0, 0}, {0, 0, 1}, 30));
  // The centre is scaled too: 2 times 2 gives 4. The plank, 2 wide, then lies wholly to one side
  // of x 0 and the ray misses it.
  plank.set_center({0, 0, 2});  // 4 along its local z, which now points along world x
  EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 30));
}

TEST_F(Raycast, IgnoresCollidersSwitchedOffDeactivatedOrDestroyed) {
  auto& a = box("a", {-1, -1, 2}, {1, 1, 3});
  auto& b = box("b", {-1, -1, 4}, {1, 1, 5});
  auto& c = box("c", {-1, -1, 6}, {1, 1, 7});
  // The boxes stand in a row along the ray, so taking away the front one by each means in turn
  // uncovers the next. Switching the first back on at the end shows that a disabled collider can
  // return.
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
  // The box keeps its centre at z 5, so a depth of 4 brings its near face from 4 to 3.
  b.set_size({2, 2, 4});
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 3, 1e-3f);
  auto& o = scene().create("pillar");
  o.transform().set_position({0, 0, 2});
  auto& pillar = o.add<platform::CapsuleCollider>();
  pillar.set_radius(0.25f);
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 1.75f, 1e-3f);
  EXPECT_NEAR(physics().raycast({0, 0.7f, 0}, {0, 0, 1}, 30).distance, 1.75f, 1e-3f) << "straight side";
  // A height of 1 puts the pillar's top at y 0.5. The ray at y 0.7 clears it and goes on to the
  // resized box at z 3.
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
    // Starting at the ray's length makes boxes beyond 30 fail the same comparison as boxes behind
    // a nearer hit.
    float nearest = 30;
    const platform::Collider* expected = nullptr;
    for (const Box& b : boxes) {
      float enter = 0, leave = nearest;
      for (int k = 0; k < 3; ++k) {
        // These are the distances along the ray to the two planes of one axis. With from 0, dir 1
        // and a box from 4 to 5 they are 4 and 5; a negative dir swaps them, hence the min and max
        // below.
        const float t0 = (b.lo[k] - from[k]) / dir[k], t1 = (b.hi[k] - from[k]) / dir[k];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
      }
      // For a start inside a box enter stays 0, which would win over everything else, while the
      // raycast ignores the collider it starts in.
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
  // Keeps the test from passing on rays that nearly all miss, where both sides would agree on
  // null.
  EXPECT_GT(hits, 100);
}

}  // namespace physics_test

namespace physics_test {

// Colliders met at the very same distance: the one reported is the one Bullet's broadphase walk met first,
// however that tree has been reshaped by colliders coming, going and moving. Each round stacks copies of one
// shape in one place (so every ray that meets one meets all at once), then moves, removes and adds some.
TEST_F(Raycast, AmongCollidersAtTheSameDistanceReportsTheOneTheBroadphaseWalkMeetsFirst) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> at(-10, 10), unit(-1, 1);
  std::vector<platform::Object*> copies;
  int ties = 0;
  for (int round = 0; round < 40; ++round) {
    // Walls and pillars around, so that the tree holds more than the copies.
    for (int i = 0; i < 6; ++i) {
      const Vec3 lo(at(rng), at(rng), at(rng));
      box(("wall " + std::to_string(round * 6 + i)).c_str(), lo, lo + Vec3(1, 2, 0.3f));
    }
    // Copies from earlier rounds stay at the origin, so from the third round on boxes, spheres and
    // capsules are stacked there together.
    const int shape = round % 3;
    for (int i = 0; i < 8; ++i) {
      auto& o = scene().create(("copy " + std::to_string(round * 8 + i)).c_str());
      o.transform().set_position({0, 0, 0});
      if (shape == 0) o.add<platform::BoxCollider>().set_size({2, 2, 2});
      if (shape == 1) o.add<platform::SphereCollider>().set_radius(1);
      if (shape == 2) o.add<platform::CapsuleCollider>().set_height(2.5f);
      copies.push_back(&o);
    }
    // Some go far off and come back (taken out of the tree and put back elsewhere in it), some go for good.
    for (std::size_t i = round % 2; i < copies.size(); i += 3) copies[i]->transform().set_position({at(rng), 40, 0});
    // This ray is cast for its side effect: it makes the physics see the copies at their far
    // places. Without it they would be back before anyone looked, and the tree would not change.
    physics().raycast({0, 0, -30}, {0, 0, 1}, 60);
    // Start and stride must match the loop above, and copies must not change in between, or some
    // copies would stay far off.
    for (std::size_t i = round % 2; i < copies.size(); i += 3) copies[i]->transform().set_position({0, 0, 0});
    if (round % 4 == 3) {
      scene().destroy(*copies.front());
      // The pointer goes along with its object, since later rounds move whatever is in copies.
      copies.erase(copies.begin());
      frames(1);
    }
    for (int r = 0; r < 20; ++r) {
      const Vec3 from = Vec3(at(rng), at(rng), at(rng)) * 2.0f;
      // Aims at a random point at most 0.6 from the origin on each axis, so that many rays meet
      // the stack. The start is at most about 35 away, well within the length of 60.
      const Vec3 dir = (Vec3(unit(rng), unit(rng), unit(rng)) * 0.6f) - from;
      const platform::Collider* found = physics().raycast(from, dir, 60).collider;  // brings the poses up to date
      const platform::Collider* expected = test_support::broadphase_ray(scene(), from, dir, 60, -1);
      ASSERT_EQ(found, expected) << "round " << round << ", ray " << r;
      // Only hits on the stacked copies count; a lone wall in front proves nothing about ties.
      ties += expected && expected->object().name().starts_with("copy");
    }
  }
  EXPECT_GT(ties, 300);
}

// Boxes turned every way, spheres, capsules, triggers and layers, some moving between the rays: every ray
// reports the collider the broadphase walk reports.
TEST_F(Raycast, ReportsWhatTheBroadphaseWalkReportsAmongShapesOfEveryKindThatMove) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> at(-25, 25), size(0.1f, 4), unit(-1, 1), angle(0, 360);
  std::vector<platform::Object*> movers;
  for (int i = 0; i < 400; ++i) {
    auto& o = scene().create(("body " + std::to_string(i)).c_str());
    // Heights are squeezed to between -5 and 5, which crowds the bodies into a flat layer where
    // rays meet more of them.
    o.transform().set_position({at(rng), at(rng) * 0.2f, at(rng)});
    o.transform().set_euler_angles({angle(rng), angle(rng), angle(rng)});
    platform::Collider* c = nullptr;
    switch (i % 4) {
      case 0:
      case 1: {
        auto& b = o.add<platform::BoxCollider>();
        b.set_size({size(rng), size(rng), size(rng)});
        c = &b;
        break;
      }
      case 2: c = &o.add<platform::SphereCollider>(); break;
      case 3: {
        auto& cap = o.add<platform::CapsuleCollider>();
        cap.set_radius(size(rng) * 0.2f);
        cap.set_height(size(rng));
        c = &cap;
        break;
      }
    }
    // The strides 4, 7, 11 and 9 share no factor, so shape, trigger, layer and moving are mixed in
    // many combinations. Layers run from 0 to 10, which includes two that kSightMask leaves out.
    c->set_trigger(i % 7 == 0);
    o.set_layer(i % 11);
    if (i % 9 == 0) movers.push_back(&o);
  }
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    // Movers shift by up to 1 in x and z before ray 0 and then every 50 rays, so the rays in
    // between run on a tree that has settled.
    if (i % 50 == 0)
      for (platform::Object* m : movers) m->transform().set_position(m->transform().position() + Vec3(unit(rng), 0, unit(rng)));
    const Vec3 from(at(rng), at(rng) * 0.2f, at(rng)), dir(unit(rng), unit(rng) * 0.3f, unit(rng));
    const int mask = i % 2 ? -1 : platform::kSightMask;
    const platform::Collider* found = physics().raycast(from, dir, 30, mask).collider;  // brings the poses up to date
    const platform::Collider* expected = test_support::broadphase_ray(scene(), from, dir, 30, mask);
    ASSERT_EQ(found, expected) << "ray " << i;
    hits += expected != nullptr;
  }
  EXPECT_GT(hits, 1000);
}

}  // namespace physics_test
