#pragma once
// A two-storey building made of solid boxes, for tests of collision, the
// character and navigation. Ground floor top at y 0, upper floor top at y 3.
//
//   z
//   ^   +-------------------------------+  z 10
//   |   |        upper floor (z 0..10)  |
//   |   |               |               |
//   |   |S              |               |  z 0: upper floor edge, stair top
//   |   |S (stairs      |               |
//   |   |S  x -10..-8)  D (doorway)     |
//   |   |S              |               |
//   |   +---------------+---------------+  z -10
//   +--------------------------------------> x
//      x -10          x 2 (inner wall)  x 10
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace test_support {

/// Where things are in the building built by build_test_building.
struct TestBuilding {
  platform::Object* root = nullptr;  ///< Parent of every part.
  static constexpr float kGroundY = 0;
  static constexpr float kUpperY = 3;
  static constexpr float kWallHeight = 6.2f;  ///< Outer walls, from the ground floor up.
  static constexpr float kHalfExtent = 10;    ///< Outer walls' inner faces at x, z = +-10.
  static constexpr float kWallThickness = 0.2f;
  static constexpr float kInnerWallX = 2;       ///< Centre plane of the inner wall (0.2 thick).
  static constexpr float kDoorZ = -5;           ///< Centre of the doorway in the inner wall.
  static constexpr float kDoorWidth = 1.2f;
  static constexpr float kDoorHeight = 2.2f;
  static constexpr float kStepRise = 0.25f;
  static constexpr float kStepRun = 0.3f;
  static constexpr int kStepCount = 12;
  static constexpr float kStairMinX = -10, kStairMaxX = -8;  ///< Against the west wall.
  static constexpr float kStairStartZ = -3.6f;  ///< Front of the first step; the last ends at z 0.
  static constexpr float kUpperMinZ = 0;        ///< The upper floor spans z 0..10.

  /// On the ground floor, west of the inner wall, in front of the stairs.
  platform::Vec3 stair_foot() const { return {-9, kGroundY, kStairStartZ - 1.0f}; }
  /// On the upper floor, just past the top step.
  platform::Vec3 stair_head() const { return {-9, kUpperY, kUpperMinZ + 1.0f}; }
  /// On the ground floor west of the inner wall, level with the doorway.
  platform::Vec3 west_of_door() const { return {kInnerWallX - 2, kGroundY, kDoorZ}; }
  /// On the ground floor east of the inner wall, level with the doorway.
  platform::Vec3 east_of_door() const { return {kInnerWallX + 2, kGroundY, kDoorZ}; }
  /// On the upper floor, far from the stairs.
  platform::Vec3 upper_room() const { return {5, kUpperY, 5}; }
};

/// A solid box between two world corners, a child of parent.
inline platform::Object& add_box(platform::Scene& scene, platform::Object& parent, const char* name,
                                 platform::Vec3 lo, platform::Vec3 hi) {
  auto& o = scene.create(name, &parent);
  o.transform().set_position((lo + hi) * 0.5f);
  o.add<platform::BoxCollider>().set_size(hi - lo);
  return o;
}

/// Builds the building under a new root object "TestBuilding".
inline TestBuilding build_test_building(platform::Scene& scene) {
  using B = TestBuilding;
  using platform::Vec3;
  TestBuilding b;
  auto& root = scene.create("TestBuilding");
  b.root = &root;
  const float e = B::kHalfExtent, t = B::kWallThickness, h = B::kWallHeight;

  add_box(scene, root, "GroundFloor", {-e - t, -0.2f, -e - t}, {e + t, 0, e + t});
  add_box(scene, root, "UpperFloor", {-e, B::kUpperY - 0.2f, B::kUpperMinZ}, {e, B::kUpperY, e});

  add_box(scene, root, "WallNorth", {-e - t, 0, e}, {e + t, h, e + t});
  add_box(scene, root, "WallSouth", {-e - t, 0, -e - t}, {e + t, h, -e});
  add_box(scene, root, "WallEast", {e, 0, -e}, {e + t, h, e});
  add_box(scene, root, "WallWest", {-e - t, 0, -e}, {-e, h, e});

  // Ground floor inner wall, up to the upper floor's underside, with a doorway.
  const float x0 = B::kInnerWallX - t / 2, x1 = B::kInnerWallX + t / 2;
  const float door0 = B::kDoorZ - B::kDoorWidth / 2, door1 = B::kDoorZ + B::kDoorWidth / 2;
  const float wall_top = B::kUpperY - 0.2f;
  add_box(scene, root, "InnerWallSouth", {x0, 0, -e}, {x1, wall_top, door0});
  add_box(scene, root, "InnerWallNorth", {x0, 0, door1}, {x1, wall_top, e});
  add_box(scene, root, "InnerWallLintel", {x0, B::kDoorHeight, door0}, {x1, wall_top, door1});

  // Solid steps climbing along +z; the last one's top is the upper floor's level.
  for (int i = 0; i < B::kStepCount; ++i) {
    const float z0 = B::kStairStartZ + B::kStepRun * i;
    add_box(scene, root, "Step", {B::kStairMinX, 0, z0}, {B::kStairMaxX, B::kStepRise * (i + 1), z0 + B::kStepRun});
  }
  return b;
}

}  // namespace test_support
