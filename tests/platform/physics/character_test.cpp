#include <algorithm>
#include <cmath>

#include "physics_fixture.h"
#include "support/test_building.h"

namespace physics_test {

using test_support::TestBuilding;

constexpr float kGravity = 30;  // units per second, as the player falls

class Character : public PhysicsTest {
 protected:
  Character() : building_(test_support::build_test_building(scene())) {}
  /// Walks at a horizontal velocity, falling at kGravity, for a number of frames of dt.
  void walk(platform::CharacterController& cc, Vec3 velocity, int n, float dt = 1.0f / 30) {
    for (int i = 0; i < n; ++i) cc.move(Vec3(velocity.x, -kGravity, velocity.z) * dt);
  }
  static Vec3 feet(const platform::CharacterController& cc) { return cc.transform().position(); }

  TestBuilding building_;
};

TEST_F(Character, StandsOnTheFloorAndKnowsItIsGrounded) {
  auto& cc = character("player", {0, 1, -5});
  cc.move({0, -0.5f, 0});
  EXPECT_FALSE(cc.is_grounded()) << "still in the air";
  walk(cc, {0, 0, 0}, 5);
  EXPECT_TRUE(cc.is_grounded());
  EXPECT_NEAR(feet(cc).y, 0, 0.02f);
  cc.move({0, 0, 0});
  EXPECT_TRUE(cc.is_grounded()) << "ground right below still counts";
}

TEST_F(Character, LookingDownLeavesTheCapsuleOverTheFeet) {
  auto& cc = character("player", {0, 0, -5});
  walk(cc, {0, 0, 0}, 3);
  cc.transform().set_euler_angles({60, 180, 0});  // facing the south wall, looking down at the floor
  walk(cc, {0, 0, -4}, 60);                       // up against the wall at z -10
  EXPECT_NEAR(feet(cc).z, -TestBuilding::kHalfExtent + 0.4f, 0.05f) << "the capsule leaned ahead of the feet";
}

TEST_F(Character, SlidesAlongAWallItWalksInto) {
  auto& cc = character("player", {8, 0, -8});
  walk(cc, {3, 0, 3}, 30);  // diagonally into the east wall for a second
  EXPECT_NEAR(feet(cc).x, TestBuilding::kHalfExtent - 0.4f, 0.03f);
  EXPECT_GT(feet(cc).z, -8 + 2.5f) << "kept most of its speed along the wall";
  EXPECT_NEAR(feet(cc).y, 0, 0.02f);
}

TEST_F(Character, StopsInACornerWithoutJitter) {
  auto& cc = character("player", {8, 0, -8});
  walk(cc, {3, 0, -3}, 30);
  const Vec3 corner = feet(cc);
  EXPECT_NEAR(corner.x, 9.6f, 0.03f);
  EXPECT_NEAR(corner.z, -9.6f, 0.03f);
  walk(cc, {3, 0, -3}, 10);
  EXPECT_NEAR(glm::distance(feet(cc), corner), 0, 0.01f);
}

TEST_F(Character, WalksThroughTheDoorwayButNotThroughTheWallBesideIt) {
  auto& through = character("a", building_.west_of_door());
  walk(through, {3, 0, 0}, 60);
  EXPECT_GT(feet(through).x, TestBuilding::kInnerWallX + 1);

  auto& blocked = character("b", building_.west_of_door() + Vec3(0, 0, 3));
  walk(blocked, {3, 0, 0}, 60);
  EXPECT_NEAR(feet(blocked).x, TestBuilding::kInnerWallX - 0.1f - 0.4f, 0.03f);
}

// The mansion's doorways: 1 m wide with a lintel from 2.15, walked by its player's body (radius 0.3,
// 1.8 tall, steps up to 0.4). Lifted by a whole step, that body's head would meet the lintel.
constexpr float kWallX = 6, kDoorZ = -5, kLintelY = 2.15f;

struct Doorway {
  const char* name;
  Vec3 start;     // feet, west of the wall at x 6
  Vec3 velocity;  // units per second, gravity not added
  friend void PrintTo(const Doorway& d, std::ostream* os) { *os << d.name; }
};

class CharacterInADoorway : public Character, public ::testing::WithParamInterface<Doorway> {
 protected:
  CharacterInADoorway() {
    box("wall south", {kWallX - 0.1f, 0, -10}, {kWallX + 0.1f, 2.8f, kDoorZ - 0.5f});
    box("wall north", {kWallX - 0.1f, 0, kDoorZ + 0.5f}, {kWallX + 0.1f, 2.8f, 0});
    box("lintel", {kWallX - 0.1f, kLintelY, kDoorZ - 0.5f}, {kWallX + 0.1f, 2.8f, kDoorZ + 0.5f});
  }
  platform::CharacterController& player(Vec3 feet) {
    auto& cc = character("player", feet);
    cc.set_radius(0.3f);
    cc.set_step_offset(0.4f);
    return cc;
  }
};

TEST_P(CharacterInADoorway, PassesUnderTheLintel) {
  auto& cc = player(GetParam().start);
  walk(cc, GetParam().velocity, 60);
  EXPECT_GT(feet(cc).x, kWallX + 1) << "stopped at " << feet(cc).x << ", " << feet(cc).z;
  EXPECT_NEAR(feet(cc).y, 0, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    RealSizes, CharacterInADoorway,
    ::testing::Values(Doorway{"head_on", {4, 0, kDoorZ}, {4.2f, 0, 0}},
                      Doorway{"off_centre", {4, 0, kDoorZ + 0.15f}, {4.2f, 0, 0}},
                      Doorway{"at_an_angle_along_the_jamb", {4, 0, kDoorZ - 1.5f}, {3.6f, 0, 2.1f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterInADoorway, DoesNotClimbAStepUnderABeamItCannotStandUnder) {
  box("kerb", {4, 0, -9}, {5.5f, 0.3f, -7});
  box("beam", {4, 2.0f, -9}, {5.5f, 2.8f, -7});  // 1.7 over the kerb: too low for a 1.8 body
  auto& cc = player({2.6f, 0, -8});
  walk(cc, {3, 0, 0}, 40);
  // It may lean on the kerb's edge, but never stands on the kerb with its head in the beam.
  EXPECT_LT(feet(cc).x, 4 - 0.25f);
  EXPECT_LT(feet(cc).y, 0.15f);
}

TEST_F(Character, ClimbsTheStairsToTheUpperFloor) {
  auto& cc = character("player", building_.stair_foot());
  float lowest_after_start = 0;
  for (int i = 0; i < 90 && feet(cc).z < building_.stair_head().z; ++i) {
    const float before = feet(cc).y;
    walk(cc, {0, 0, 2}, 1);
    lowest_after_start = std::min(lowest_after_start, feet(cc).y - before);
  }
  EXPECT_GE(feet(cc).z, building_.stair_head().z);
  EXPECT_NEAR(feet(cc).y, TestBuilding::kUpperY, 0.02f);
  EXPECT_TRUE(cc.is_grounded());
  EXPECT_GT(lowest_after_start, -0.02f) << "never slipped back down a step";
}

TEST_F(Character, GoesDownTheStairsWithoutBouncing) {
  auto& cc = character("player", building_.stair_head());
  walk(cc, {0, 0, 0}, 2);
  for (int i = 0; i < 90 && feet(cc).z > building_.stair_foot().z; ++i) {
    const float before = feet(cc).y;
    walk(cc, {0, 0, -2}, 1);
    EXPECT_LE(feet(cc).y, before + 0.011f) << "frame " << i << " (the capsule keeps a 1 cm skin)";
    EXPECT_TRUE(cc.is_grounded()) << "frame " << i;
  }
  EXPECT_LE(feet(cc).z, building_.stair_foot().z);
  EXPECT_NEAR(feet(cc).y, 0, 0.02f);
}

TEST_F(Character, AStepHigherThanTheStepOffsetBlocks) {
  box("kerb", {-4, 0, -7}, {4, 0.5f, -6});
  auto& cc = character("player", {0, 0, -8});
  walk(cc, {0, 0, 3}, 30);
  EXPECT_NEAR(feet(cc).z, -7 - 0.4f, 0.03f);
  EXPECT_NEAR(feet(cc).y, 0, 0.02f);
  cc.set_step_offset(0.6f);
  walk(cc, {0, 0, 3}, 10);
  EXPECT_NEAR(feet(cc).y, 0.5f, 0.02f);
}

/// A plank 8 long rising along +z at an angle, its lower end on the ground at z -9.
platform::Object& ramp(platform::Scene& s, float degrees) {
  auto& o = s.create("ramp");
  o.transform().set_euler_angles({-degrees, 0, 0});
  const float r = glm::radians(degrees);
  o.transform().set_position({5, 4 * std::sin(r), -9 + 4 * std::cos(r)});
  o.add<platform::BoxCollider>().set_size({2, 0.1f, 8});
  return o;
}

TEST_F(Character, WalksUpASlopeWithinTheLimitButNotASteeperOne) {
  ramp(scene(), 30);
  auto& cc = character("player", {5, 0, -9.5f});
  walk(cc, {0, 0, 2}, 45);
  EXPECT_GT(feet(cc).y, 0.5f) << "climbed the walkable slope";
  EXPECT_TRUE(cc.is_grounded());
  cc.set_slope_limit(20);
  const float height = feet(cc).y;
  walk(cc, {0, 0, 2}, 30);
  EXPECT_LE(feet(cc).y, height + 0.02f) << "the same slope is too steep now";
}

struct Tunnel {
  const char* name;
  Vec3 start;      // feet
  Vec3 velocity;   // units per second, gravity not added
  Vec3 stop_axis;  // the axis the surface stops
  float limit;     // the feet must not pass this along stop_axis
};

class CharacterTunnelling : public Character, public ::testing::WithParamInterface<Tunnel> {};

TEST_P(CharacterTunnelling, NeverPassesThroughWallsOrFloorsAtFrameStepsOfATenth) {
  const Tunnel& t = GetParam();
  auto& cc = character("player", t.start);
  for (int i = 0; i < 30; ++i) cc.move(t.velocity * 0.1f);
  EXPECT_LE(glm::dot(feet(cc), t.stop_axis), t.limit) << "at " << feet(cc).x << ", " << feet(cc).y << ", " << feet(cc).z;
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, CharacterTunnelling,
    ::testing::Values(Tunnel{"falling_on_the_ground", {-5, 2, -5}, {0, -30, 0}, {0, -1, 0}, 0.0f},
                      Tunnel{"falling_on_the_upper_floor", {5, 5, 5}, {0, -30, 0}, {0, -1, 0}, -3.0f},
                      Tunnel{"into_the_inner_wall", {0, 0.01f, -8}, {8.4f, 0, 0}, {1, 0, 0}, 1.9f - 0.4f},
                      Tunnel{"into_the_outer_wall", {5, 0.01f, 8}, {0, 0, 8.4f}, {0, 0, 1}, 10 - 0.4f},
                      Tunnel{"into_the_wall_while_falling", {0, 0.5f, -8}, {8.4f, -30, 0}, {1, 0, 0}, 1.9f - 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

// A character standing still asks the same sweep every frame; what changes under it must still count.
struct UnderFoot {
  const char* name;
  void (*change)(platform::BoxCollider& platform);
  float feet_y;  // where the feet end
  friend void PrintTo(const UnderFoot& u, std::ostream* os) { *os << u.name; }
};

class CharacterStandingStill : public Character, public ::testing::WithParamInterface<UnderFoot> {};

TEST_P(CharacterStandingStill, FollowsWhatChangesUnderItsFeet) {
  auto& ledge = box("ledge", {-6, 0.8f, -7}, {-4, 1, -5});
  auto& cc = character("player", {-5, 1.3f, -6});  // dropped, so that it settles a skin above the ledge
  walk(cc, {0, 0, 0}, 10);
  ASSERT_NEAR(feet(cc).y, 1, 0.02f);
  GetParam().change(ledge);
  walk(cc, {0, 0, 0}, 10);
  EXPECT_NEAR(feet(cc).y, GetParam().feet_y, 0.02f);
  EXPECT_TRUE(cc.is_grounded());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CharacterStandingStill,
    ::testing::Values(
        UnderFoot{"sinks", [](platform::BoxCollider& b) { b.transform().set_position(b.transform().position() - Vec3(0, 0.5f, 0)); }, 0.5f},
        UnderFoot{"slides_away", [](platform::BoxCollider& b) { b.transform().set_position(b.transform().position() + Vec3(3, 0, 0)); }, 0},
        UnderFoot{"switched_off", [](platform::BoxCollider& b) { b.set_enabled(false); }, 0},
        UnderFoot{"thins", [](platform::BoxCollider& b) { b.set_size({2, 0.1f, 2}); }, 0.95f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Character, ASwitchedOffControllerDoesNotMove) {
  auto& cc = character("player", {0, 0, -5});
  cc.set_enabled(false);
  cc.move({1, 0, 0});
  EXPECT_EQ(feet(cc), Vec3(0, 0, -5));
  EXPECT_FALSE(cc.is_grounded());
}

}  // namespace physics_test
