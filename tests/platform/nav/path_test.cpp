#include "nav_fixture.h"

namespace nav_test {

using B = test_support::TestBuilding;
class Path : public NavTest {
 protected:
  /// A walled 4 x 4 room east of the building, with no way in, around x 16, z 0.
  void sealed_room() {
    box("room floor", {14, -0.2f, -2}, {18, 0, 2});
    box("room north", {14, 0, 2}, {18, 2.5f, 2.2f});
    box("room south", {14, 0, -2.2f}, {18, 2.5f, -2});
    box("room east", {18, 0, -2.2f}, {18.2f, 2.5f, 2.2f});
    box("room west", {13.8f, 0, -2.2f}, {14, 2.5f, 2.2f});
  }
};

// Where a straight ground-floor segment crosses the inner wall's plane, if it does.
bool crosses_inner_wall(Vec3 a, Vec3 b, float& z) {
  if (a.y > B::kDoorHeight || b.y > B::kDoorHeight) return false;  // the upper floor has no inner wall
  if ((a.x - B::kInnerWallX) * (b.x - B::kInnerWallX) > 0 || a.x == b.x) return false;
  const float t = (B::kInnerWallX - a.x) / (b.x - a.x);
  z = a.z + t * (b.z - a.z);
  return true;
}

TEST_F(Path, GoesThroughTheDoorwayAndUpTheStairsEndingAtTheGoal) {
  const auto& b = building();
  scene().nav().bake();
  const Vec3 from = b.east_of_door() + Vec3(4, 0, -3);  // off the doorway's line, so the path must turn
  const platform::NavPath path = scene().nav().find_path(from, b.upper_room());
  ASSERT_TRUE(path.complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_LT(glm::distance(path.corners.front(), from), 0.05f);
  EXPECT_LT(glm::distance(path.corners.back(), b.upper_room()), 0.05f);
  int wall_crossings = 0;
  bool climbed = false;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    const Vec3 p = path.corners[i - 1], q = path.corners[i];
    float z = 0;
    if (crosses_inner_wall(p, q, z)) {
      ++wall_crossings;
      EXPECT_LT(std::abs(z - B::kDoorZ), B::kDoorWidth / 2) << "through the wall at z " << z;
    }
    climbed = climbed || q.y > B::kUpperY - 0.05f;
  }
  EXPECT_EQ(wall_crossings, 1);
  EXPECT_TRUE(climbed);
}

TEST_F(Path, ToASealedRoomIsPartialAndStopsOnTheReachableSide) {
  building();
  sealed_room();
  scene().nav().bake();
  const platform::NavPath path = scene().nav().find_path({5, 0, 0}, {16, 0, 0});
  EXPECT_FALSE(path.complete);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(path.corners.back().x, B::kHalfExtent);  // still inside the building
}

TEST_F(Path, WhichPointsAreReachedFollowsTheListAskedAbout) {
  building();
  sealed_room();
  scene().nav().bake();
  const Vec3 from{5, 0, 0}, inside{-5, 0, -5}, sealed{16, 0, 0};
  // Lists of one length in turn, and the same list again, as enemies ask draw after draw.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(scene().nav().reaches(from, {inside, sealed}), (std::vector<std::uint8_t>{1, 0}));
    EXPECT_EQ(scene().nav().reaches(from, {sealed, inside}), (std::vector<std::uint8_t>{0, 1}));
    EXPECT_EQ(scene().nav().reaches(from, {sealed, inside}), (std::vector<std::uint8_t>{0, 1}));
    EXPECT_EQ(scene().nav().reaches(sealed, {sealed, inside}), (std::vector<std::uint8_t>{1, 0}));
  }
}

TEST_F(Path, IsEmptyWithoutAMesh) {
  const platform::NavPath path = scene().nav().find_path({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(path.complete);
  EXPECT_TRUE(path.corners.empty());
}

}  // namespace nav_test
