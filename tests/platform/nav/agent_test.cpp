/*
 * Walks agents over the baked mesh of a two-floor test building and checks where they go, how they
 * turn and when they stand. A test builds the solids, bakes them, places an agent, gives it a
 * destination and steps frames, then reads its transform and velocity. The bake must follow the
 * building, since it works on the solids that are there. The later tests cover agents that are off
 * the mesh, are moved by code, or leave and rejoin the crowd in which agents steer round one
 * another.
 */
#include <gmock/gmock.h>

#include "nav_fixture.h"

namespace nav_test {

using B = test_support::TestBuilding;
using Agent = NavTest;

// The upper floor is one open room: a straight walk along z 5 crosses it.
constexpr Vec3 kUpperWest{-6, B::kUpperY, 5};
constexpr Vec3 kUpperEast{6, B::kUpperY, 5};

TEST_F(Agent, WalksUpTheStairsToTheUpperFloorWithItsFeetOnTheMesh) {
  const auto& b = building();
  scene().nav().bake();
  auto& a = agent("walker", b.west_of_door());
  a.set_destination(b.upper_room());
  EXPECT_NEAR(a.transform().position().y, B::kGroundY, 1e-4f);
  bool climbed_on_the_stairs = false;
  // The distance ends the loop on arrival; the frame limit ends it when the agent gets stuck, and
  // the checks afterwards then fail.
  for (int i = 0; i < 900 && glm::distance(a.transform().position(), b.upper_room()) > 0.05f; ++i) {
    frames(1);
    const Vec3 p = a.transform().position();
    // The margin of 0.2 leaves out agents that are on either floor, so the two checks inside apply
    // only to the climb itself.
    if (p.y > B::kGroundY + 0.2f && p.y < B::kUpperY - 0.2f) {
      // Between the floors only over the steps, never anywhere else.
      ASSERT_LT(p.x, B::kStairMaxX) << "at frame " << i;
      ASSERT_LT(p.z, B::kUpperMinZ) << "at frame " << i;
      climbed_on_the_stairs = true;
    }
  }
  // Without this an agent that jumped from one floor to the other would pass, because the checks
  // in the loop would never have run.
  EXPECT_TRUE(climbed_on_the_stairs);
  EXPECT_NEAR(a.transform().position().x, b.upper_room().x, 0.05f);
  EXPECT_NEAR(a.transform().position().y, B::kUpperY, 0.01f);
  EXPECT_NEAR(a.transform().position().z, b.upper_room().z, 0.05f);
}

TEST_F(Agent, StopsAtOnceAtSpeedZeroAndGoesOnWithANewSpeed) {
  building();
  scene().nav().bake();
  auto& a = agent("walker", kUpperWest);
  a.set_destination(kUpperEast);
  frames(20);
  // Makes sure the agent is really moving, so that the stop below has something to stop.
  ASSERT_GT(glm::length(a.velocity()), 3);
  a.set_speed(0);
  // No frame has run since set_speed(0): the velocity must drop within the call and not brake over
  // the next frames.
  EXPECT_EQ(a.velocity(), Vec3(0));
  const Vec3 stopped = a.transform().position();
  frames(30);
  EXPECT_EQ(a.transform().position(), stopped);
  EXPECT_EQ(a.velocity(), Vec3(0));

  // The destination is not set again; the agent has to remember it through the stop.
  a.set_speed(1.5f);
  frames(30);
  EXPECT_GT(a.transform().position().x, stopped.x + 1);
  EXPECT_NEAR(glm::length(a.velocity()), 1.5f, 0.01f);
  EXPECT_TRUE(walk_until_at(a, kUpperEast));
}

TEST_F(Agent, TurnsOnlyAboutTheVerticalToFaceItsMotion) {
  const auto& b = building();
  scene().nav().bake();
  auto& a = agent("walker", b.west_of_door());
  // Starts the agent tilted about two axes. Once it walks, both tilts have to be gone and only the
  // turn about the vertical remains.
  a.transform().set_euler_angles({20, 0, 10});
  a.set_destination(b.upper_room());
  int moving_frames = 0;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    const Vec3 v = a.velocity();
    // A very slow agent has no clear heading, and normalising a zero vector would give NaN.
    if (std::hypot(v.x, v.z) < 0.5f) continue;
    ++moving_frames;
    // The vertical part is dropped because the agent also rises on the stairs, where it should
    // still look straight ahead and not up.
    const Vec3 heading = glm::normalize(Vec3(v.x, 0, v.z));
    // A dot product of 0.999 allows about 2.6 degrees between the view and the motion.
    ASSERT_GT(glm::dot(a.transform().forward(), heading), 0.999f) << "at frame " << i;
    ASSERT_NEAR(a.transform().up().y, 1, 1e-5f) << "at frame " << i;
  }
  // Guards against a test that skipped nearly every frame and so checked nothing.
  EXPECT_GT(moving_frames, 150);
}

TEST_F(Agent, StandsStillWhileTimeIsFrozen) {
  building();
  scene().nav().bake();
  auto& a = agent("walker", kUpperWest);
  a.set_destination(kUpperEast);
  frames(10);
  const Vec3 before = a.transform().position();
  // The engine still steps at scale 0, but no time passes for the agent, so its place has to stay
  // exactly the same.
  engine().time().time_scale = 0;
  frames(10);
  EXPECT_EQ(a.transform().position(), before);
  engine().time().time_scale = 1;
  frames(1);
  EXPECT_GT(a.transform().position().x, before.x);
}

TEST_F(Agent, StopsAtItsStoppingDistanceFromTheDestination) {
  building();
  scene().nav().bake();
  auto& a = agent("walker", kUpperWest);
  a.set_stopping_distance(2);
  a.set_destination(kUpperEast);
  frames(300);
  // The destination is at x 6 and the agent stops 2 short of it, at x 4.
  EXPECT_NEAR(a.transform().position().x, kUpperEast.x - 2, 0.15f);
  EXPECT_EQ(a.velocity(), Vec3(0));
  // Asking again from within the stopping distance does not set it walking.
  a.set_destination(kUpperEast - Vec3(1, 0, 0));
  // The new destination at x 5 is only about 1 away from the agent at x 4, less than the distance
  // of 2.
  frames(30);
  EXPECT_NEAR(a.transform().position().x, kUpperEast.x - 2, 0.15f);
}

struct OffMeshCase {
  const char* what;
  Vec3 destination;
  // The point on the mesh where the agent should end up, for example x -9.6 for a destination at x
  // -14: the wall's inner face at -10 plus the radius of 0.4.
  Vec3 reached;
  friend void PrintTo(const OffMeshCase& c, std::ostream* os) { *os << c.what; }
};

class DestinationOffTheMesh : public NavTest, public ::testing::WithParamInterface<OffMeshCase> {};

// The mesh keeps the agent radius (0.4) from the walls' inner faces at x, z = +-10.
TEST_P(DestinationOffTheMesh, TakesTheAgentToTheNearestPointOnTheMesh) {
  building();
  scene().nav().bake();
  auto& a = agent("walker", {-6, 0, -8});
  a.set_destination(GetParam().destination);
  // The edge of the mesh follows the grid of the bake, so it may lie slightly off the exact 9.6;
  // kVoxelSlack allows for that on top of the usual 0.05.
  EXPECT_TRUE(walk_until_at(a, GetParam().reached, 900, 0.05f + kVoxelSlack)) << "ended at " << a.transform().position().x << ", "
                                                     << a.transform().position().y << ", "
                                                     << a.transform().position().z;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestinationOffTheMesh,
    ::testing::Values(OffMeshCase{"outside the west wall", {-14, 0, -8}, {-9.6f, 0, -8}},
                      OffMeshCase{"far outside, beyond the inner wall", {40, 0, -8}, {9.6f, 0, -8}},
                      OffMeshCase{"in the air above the floor", {-3, 1.5f, -7}, {-3, 0, -7}},
                      OffMeshCase{"under the floor", {-3, -1, -7}, {-3, 0, -7}},
                      OffMeshCase{"outside the upper floor", {3, 3, 12}, {3, 3, 9.6f}}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names take neither blanks nor commas, and what contains both.
      std::erase_if(name, [](char c) { return c == ' ' || c == ','; });
      return name;
    });

TEST_F(Agent, PlacedOffTheMeshSnapsToTheNearestPoint) {
  building();
  scene().nav().bake();
  auto& outside = agent("outside", {-5, 0, -12});
  auto& above = agent("above", {-5, 1.2f, -5});
  // The test runs no frames of its own before this, so the snap has to come with the placing. One
  // agent is moved sideways over the wall line, from z -12 to -9.6, the other straight down from y
  // 1.2.
  EXPECT_NEAR(outside.transform().position().z, -9.6f, kVoxelSlack + 1e-3f);
  EXPECT_NEAR(outside.transform().position().y, 0, 1e-4f);
  EXPECT_NEAR(above.transform().position().y, 0, 1e-4f);
}

TEST_F(Agent, JoinsTheCrowdWhetherCreatedBeforeOrAfterTheBake) {
  building();
  auto& early = agent("early", {-6, 0, -8});
  // There is no mesh yet when this destination is set. It has to be kept and taken up once the
  // bake is done.
  early.set_destination({0, 0, -8});
  scene().nav().bake();
  auto& late = agent("late", kUpperWest);
  late.set_destination(kUpperEast);
  EXPECT_TRUE(walk_until_at(early, {0, 0, -8}));
  EXPECT_TRUE(walk_until_at(late, kUpperEast));
}

TEST_F(Agent, MovedByCodeWalksOnFromItsNewPlace) {
  building();
  scene().nav().bake();
  auto& a = agent("walker", kUpperWest);
  a.set_destination(kUpperEast);
  frames(10);
  a.transform().set_position({0, B::kUpperY, 8});
  frames(1);
  // The position written by code wins: had the crowd kept its own idea of the agent, this frame
  // would have pulled it back to the line of z 5.
  EXPECT_NEAR(a.transform().position().z, 8, 0.2f);
  EXPECT_TRUE(walk_until_at(a, kUpperEast));
}

// A standing agent on the line of z 5 makes a walker go round it; once it has
// left the crowd the walker keeps its straight line.
class LeavingTheCrowd : public NavTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LeavingTheCrowd, AnAgentThatLeftNoLongerBlocksOthers) {
  building();
  scene().nav().bake();
  auto& stander = agent("stander", {0, B::kUpperY, 5});
  auto& walker = agent("walker", kUpperWest);
  const std::string how = GetParam();
  // The stander leaves after it has been in the crowd, each time in another way. The value
  // "staying" matches none of the three and is the control: it shows that a standing agent does
  // cause a swerve.
  if (how == "deactivated") stander.object().set_active(false);
  if (how == "destroyed") scene().destroy(stander.object());
  if (how == "disabled") stander.set_enabled(false);
  walker.set_destination(kUpperEast);
  float swerve = 0;
  for (int i = 0; i < 200; ++i) {
    frames(1);
    // Keeps the largest distance from the line of z 5, so a detour counts even though the walker
    // is back on the line at the end.
    swerve = std::max(swerve, std::abs(walker.transform().position().z - 5));
  }
  if (how == "staying")
    EXPECT_GT(swerve, 0.5f);
  else
    EXPECT_LT(swerve, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheCrowd, ::testing::Values("staying", "deactivated", "destroyed", "disabled"));

TEST_F(Agent, ComesBackToTheCrowdWhenReactivated) {
  building();
  scene().nav().bake();
  auto& a = agent("walker", kUpperWest);
  a.object().set_active(false);
  // Set while the agent is inactive: it must not move now, but has to know this destination when
  // it comes back.
  a.set_destination(kUpperEast);
  frames(30);
  EXPECT_LT(glm::distance(a.transform().position(), kUpperWest), 1e-4f);
  a.object().set_active(true);
  EXPECT_TRUE(walk_until_at(a, kUpperEast));
}

}  // namespace nav_test
