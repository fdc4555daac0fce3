/*
 * Checks how transforms turn angles, parents and scales into world positions and directions,
 * against results worked out by hand. An unturned object looks along +z, a yaw of 90 turns that to
 * +x, and a positive pitch tilts it down. Local values are combined down the chain of parents, so
 * the tests on hierarchies change one object and read another below it.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace core_test {

using Transforms = EngineTest;

// Allows for the small errors that sines and cosines leave in floats. Angles are compared as plain
// numbers, so 359.99999 and 0 count as far apart.
void expect_near(platform::Vec3 a, platform::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Transforms, GrowingYawTurnsRightAndPositivePitchLooksDown) {
  auto& t = scene().create("o").transform();
  t.set_euler_angles({0, 90, 0});
  expect_near(t.forward(), {1, 0, 0});
  t.set_euler_angles({30, 0, 0});
  EXPECT_LT(t.forward().y, -0.49f);
  expect_near(t.euler_angles(), {30, 0, 0});
}

TEST_F(Transforms, EulerAnglesAreReportedFrom0To360) {
  auto& t = scene().create("o").transform();
  // Angles come back modulo 360: -1 gives 359, and 725 gives 725 - 720 = 5. A pitch of 300 is the
  // same as -60, and has to return in the form it was given.
  const platform::Vec3 cases[] = {{-1, 0, 0}, {5, 359, 0}, {300, 180, 0}, {59.5f, 725, 0}};
  const platform::Vec3 expected[] = {{359, 0, 0}, {5, 359, 0}, {300, 180, 0}, {59.5f, 5, 0}};
  for (int i = 0; i < 4; ++i) {
    t.set_euler_angles(cases[i]);
    expect_near(t.euler_angles(), expected[i]);
  }
}

TEST_F(Transforms, ChildrenFollowTheirParent) {
  auto& parent = scene().create("p");
  auto& child = scene().create("c", &parent);
  child.transform().set_local_position({0, 0, 2});
  parent.transform().set_position({1, 0, 0});
  parent.transform().set_euler_angles({0, 90, 0});
  // The parent's turn carries the local (0, 0, 2) to (2, 0, 0); adding its position gives x = 3.
  expect_near(child.transform().position(), {3, 0, 0});
  expect_near(child.transform().forward(), {1, 0, 0});
  child.transform().set_position({0, 0, 0});
  // The world origin lies at (-1, 0, 0) from the parent; undoing the parent's turn makes that (0,
  // 0, -1).
  expect_near(child.transform().local_position(), {0, 0, -1});
}

// A world matrix read once is kept: each change anywhere above must still show in the next read.
TEST_F(Transforms, AWorldMatrixFollowsEveryChangeAboveIt) {
  auto& top = scene().create("top");
  auto& middle = scene().create("middle", &top);
  auto& other = scene().create("other");
  auto& leaf = scene().create("leaf", &middle);
  leaf.transform().set_local_position({0, 0, 1});
  other.transform().set_position({0, 5, 0});
  // A point beside the leaf's origin, so that turns and scales show as well as moves. The w of 1
  // lets the translation count.
  const auto point = [&] { return platform::Vec3(leaf.transform().world_matrix() * platform::Vec4(1, 0, 0, 1)); };
  struct Change {
    const char* what;
    std::function<void()> make;
    platform::Vec3 expected;  // where the leaf's (1, 0, 0) lies after it, and after those before it
  };
  // The changes build on each other. The point starts at (1, 0, 1); the top adds 2 to x; the
  // middle's turn takes the (1, 0, 1) part to (1, 0, -1); doubling the top makes that (2, 0, -2),
  // to which its own 2 is added. The last change passes false, and its result shows that the
  // middle keeps its local values under the new parent.
  const Change changes[] = {
      {"the top moves", [&] { top.transform().set_position({2, 0, 0}); }, {3, 0, 1}},
      {"the middle turns", [&] { middle.transform().set_local_rotation(platform::quat_from_euler({0, 90, 0})); }, {3, 0, -1}},
      {"the top grows", [&] { top.transform().set_local_scale({2, 2, 2}); }, {4, 0, -2}},
      {"the leaf itself moves", [&] { leaf.transform().set_local_position({0, 0, 0}); }, {2, 0, -2}},
      {"the middle changes parent", [&] { middle.set_parent(&other, false); }, {0, 5, -1}},
  };
  for (const Change& c : changes) {
    point();  // read before the change, so that a kept matrix would be stale
    c.make();
    SCOPED_TRACE(c.what);
    expect_near(point(), c.expected);
  }
}

TEST_F(Transforms, LookAtTurnsTheForwardAxisToTheTarget) {
  auto& t = scene().create("o").transform();
  t.set_position({0, 1, 0});
  // The target is at the same height and straight behind, so this is a half turn that must leave
  // up vertical.
  t.look_at({0, 1, -5});
  expect_near(t.forward(), {0, 0, -1});
  expect_near(t.up(), {0, 1, 0});
}

}  // namespace core_test
