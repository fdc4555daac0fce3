/*
 * Steps a real engine in ticks of 0.05 seconds and checks the movement that results: a door's yaw,
 * and a figure's arms, legs and offset. Each test makes an object with a named controller, sets
 * bool parameters on its Animator and then calls run(), since the checks read what the steps have
 * produced.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

namespace {

using platform::Animator;

struct AnimatorTest : ::testing::Test {
  // Runs after both members are built, so the engine receives the registry while it is still
  // empty.
  AnimatorTest() { game::register_all(registry); }
  platform::Registry registry;
  platform::Engine engine{platform::EngineConfig{}, registry};

  Animator& make(const char* controller, float yaw = 0) {
    auto& o = engine.scene().create("thing");
    o.transform().set_euler_angles({0, yaw, 0});
    auto& a = o.add<Animator>();
    a.controller = controller;
    return a;
  }
  void run(float seconds) {
    // The small margin absorbs rounding in the sum: run(0.3f) takes 6 steps, not a stray seventh.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.step(0.05f);
  }
  static float yaw(const Animator& a) { return a.object().transform().euler_angles().y; }
};

TEST_F(AnimatorTest, ADoorSwingsToItsSideInAboutSixTenthsOfASecondAndBackWhenCleared) {
  struct Case {
    const char* param;
    float open_yaw;
  };
  // Yaw is compared within 0 to 360 degrees, so a left swing from 10 ends at 280 and a right one
  // at 100.
  for (Case c : {Case{"DoorLeftOpen", 10 - 90 + 360}, Case{"DoorRightOpen", 10 + 90}}) {
    Animator& door = make("door", 10);
    run(0.1f);
    door.set_bool(c.param, true);
    // Half of the swing's time, so the door should be near 45 of its 90 degrees.
    run(0.3f);
    EXPECT_GT(std::abs(door.door_angle()), 30) << c.param;  // on its way
    EXPECT_LT(std::abs(door.door_angle()), 60) << c.param;
    run(0.35f);
    EXPECT_NEAR(yaw(door), c.open_yaw, 1e-2) << c.param;
    door.set_bool(c.param, false);
    run(0.65f);
    EXPECT_NEAR(yaw(door), 10, 1e-2) << c.param;
  }
}

TEST_F(AnimatorTest, ADoorStandsStillWhileTimeIsFrozen) {
  Animator& door = make("door");
  run(0.05f);
  door.set_bool("DoorRightOpen", true);
  // The steps still run, but with scaled time stopped the angle must stay exactly 0.
  engine.time().time_scale = 0;
  run(1);
  EXPECT_EQ(door.door_angle(), 0);
}

TEST_F(AnimatorTest, AnAttackRaisesTheArmsAndLungesForward) {
  Animator& figure = make("figure");
  run(0.1f);
  const platform::Vec3 down{0, -1, 0};
  // Turning the down vector by the arm's rotation gives the arm's direction: y is -1 when hanging,
  // 0 when level and positive when raised.
  const float resting = (figure.pose()[platform::BodyPart::ArmRight] * down).y;
  figure.set_bool("attack", true);
  run(0.5f);
  const float raised = (figure.pose()[platform::BodyPart::ArmRight] * down).y;
  EXPECT_LT(resting, -0.9f);  // hanging
  EXPECT_GT(raised, 0.2f);    // above the shoulder
  EXPECT_GT(figure.pose().offset.z, 0.2f);
}

TEST_F(AnimatorTest, AStandingFigureKeepsItsLegsTogether) {
  Animator& figure = make("figure");
  run(1);
  EXPECT_NEAR(std::abs(glm::angle(figure.pose()[platform::BodyPart::LegLeft])), 0, 1e-3);
}

}  // namespace
