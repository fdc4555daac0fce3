#include "nav_fixture.h"
#include "platform/nav/nav_mesh_settings.h"

namespace nav_test {

class Crowd : public NavTest {
 protected:
  /// A corridor along x, 2 wide between walls at z = +-1.
  void corridor() {
    box("ground", {-10, -0.2f, -10}, {10, 0, 10});
    box("north wall", {-10, 0, 1}, {10, 2.5f, 1.2f});
    box("south wall", {-10, 0, -1.2f}, {10, 2.5f, -1});
    scene().nav().bake();
  }
};

TEST_F(Crowd, AgentsMeetingHeadOnPassWithoutGoingThroughEachOther) {
  corridor();
  auto& a = agent("a", {-5, 0, 0});
  auto& b = agent("b", {5, 0, 0});
  a.set_destination({5, 0, 0});
  b.set_destination({-5, 0, 0});
  float closest = 100;
  for (int i = 0; i < 300; ++i) {
    frames(1);
    closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
    for (const auto* x : {&a, &b}) ASSERT_LT(std::abs(x->transform().position().z), 0.61f) << "into a wall";
  }
  // Both radii are 0.4: touching is 0.8 apart.
  EXPECT_GT(closest, 0.7f);
  EXPECT_LT(glm::distance(a.transform().position(), Vec3(5, 0, 0)), 0.1f);
  EXPECT_LT(glm::distance(b.transform().position(), Vec3(-5, 0, 0)), 0.1f);
}

// A wall along x at z 0 with a doorway 1 wide, the mesh baked for walkers of radius 0.2 as the mansion's is,
// and two agents of radius 0.4 meeting in it head-on: they cannot pass side by side, so one must give way.
TEST_F(Crowd, AgentsMeetingHeadOnInANarrowDoorwayBothGetThroughWithinACoupleOfSeconds) {
  box("ground", {-10, -0.2f, -10}, {10, 0, 10});
  box("wall west", {-10, 0, -0.1f}, {-0.5f, 2.5f, 0.1f});
  box("wall east", {0.5f, 0, -0.1f}, {10, 2.5f, 0.1f});
  scene().create("nav settings").add<platform::NavMeshSettings>().agent_radius = 0.2f;
  scene().nav().bake();
  const Vec3 south{0.3f, 0, -5}, north{-0.3f, 0, 5};
  auto& a = agent("a", south);
  auto& b = agent("b", north);
  a.set_destination(north);
  b.set_destination(south);
  // Alone, each walks the 10 m at 3.5 a second in about 3 s; giving way may cost a few seconds more.
  const int frames_allowed = static_cast<int>((10 / a.speed() + 3) * 30);
  float closest = 100;
  int frame = 0;
  for (; frame < frames_allowed; ++frame) {
    if (glm::distance(a.transform().position(), north) < 0.1f && glm::distance(b.transform().position(), south) < 0.1f) break;
    frames(1);
    closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
  }
  EXPECT_LT(frame, frames_allowed) << "a stopped at " << a.transform().position().z << ", b at " << b.transform().position().z;
  EXPECT_GT(closest, 0.6f) << "they walked through each other";
}

TEST_F(Crowd, AnAgentCrossesTheInnerWallOnlyThroughItsDoorway) {
  using B = test_support::TestBuilding;
  building();
  scene().nav().bake();
  auto& a = agent("walker", {-2, 0, -8});
  const Vec3 goal{6, 0, -8};
  a.set_destination(goal);
  const float radius = a.radius();
  bool went_through_the_door = false;
  for (int i = 0; i < 600 && !walk_until_at(a, goal, 1); ++i) {
    const Vec3 p = a.transform().position();
    if (std::abs(p.x - B::kInnerWallX) < B::kWallThickness / 2 + radius) {
      ASSERT_LT(std::abs(p.z - B::kDoorZ), B::kDoorWidth / 2 - radius * 0.75f) << "in the wall at frame " << i;
      went_through_the_door = true;
    }
  }
  EXPECT_TRUE(went_through_the_door);
  EXPECT_LT(glm::distance(a.transform().position(), goal), 0.1f);
}

}  // namespace nav_test
