#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace core_test {

using Transforms = EngineTest;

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
  expect_near(child.transform().position(), {3, 0, 0});
  expect_near(child.transform().forward(), {1, 0, 0});
  child.transform().set_position({0, 0, 0});
  expect_near(child.transform().local_position(), {0, 0, -1});
}

TEST_F(Transforms, LookAtTurnsTheForwardAxisToTheTarget) {
  auto& t = scene().create("o").transform();
  t.set_position({0, 1, 0});
  t.look_at({0, 1, -5});
  expect_near(t.forward(), {0, 0, -1});
  expect_near(t.up(), {0, 1, 0});
}

}  // namespace core_test
