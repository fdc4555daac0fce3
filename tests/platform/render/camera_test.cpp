/*
 * Checks how Camera maps between world and screen, against known geometry and by a round trip, and
 * then which camera counts as the main one. The screen size is an argument of each mapping call,
 * so one camera can be tried on several screens. Screen y grows upward, and the z of a screen
 * point is its depth in front of the camera.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"

namespace {

using platform::Camera;
using platform::Vec2;
using platform::Vec3;

struct CameraTest : ::testing::Test {
  // The engine already holds its registry argument by now; the game's types are added to it
  // afterwards.
  CameraTest() { game::register_all(registry); }
  platform::Registry registry;
  platform::Engine engine{platform::EngineConfig{}, registry};
  const Vec2 screen{1136, 640};

  Camera& make_camera(const char* name, Vec3 position, Vec3 euler) {
    auto& o = engine.scene().create(name);
    o.transform().set_position(position);
    o.transform().set_euler_angles(euler);
    return o.add<Camera>();
  }
};

TEST_F(CameraTest, TheRayThroughTheScreenCentreRunsAlongTheCameraForward) {
  // A yaw of 90 turns forward from +z to +x. The ray starts on the near plane rather than at the
  // eye, hence near_clip added to the x of 1.
  Camera& cam = make_camera("cam", {1, 2, 3}, {0, 90, 0});
  const platform::Ray ray = cam.screen_point_to_ray(screen * 0.5f, screen);
  EXPECT_NEAR(ray.direction.x, 1, 1e-4);
  EXPECT_NEAR(ray.direction.y, 0, 1e-4);
  EXPECT_NEAR(ray.direction.z, 0, 1e-4);
  EXPECT_NEAR(ray.origin.x, 1 + cam.near_clip(), 1e-3);
}

TEST_F(CameraTest, APointToTheRightAndAboveLandsRightAndAboveTheCentre) {
  Camera& cam = make_camera("cam", {0, 0, 0}, {0, 0, 0});
  const Vec3 p = cam.world_to_screen_point({1, 1, 5}, screen);
  EXPECT_GT(p.x, screen.x / 2);
  EXPECT_GT(p.y, screen.y / 2);
  EXPECT_NEAR(p.z, 5, 1e-4);
}

TEST_F(CameraTest, AScreenPointAndItsRayMeetAgain) {
  Camera& cam = make_camera("cam", {0, 1.6f, -2}, {10, 30, 0});
  // Points far from the centre, with a pitched and turned camera, reveal swapped axes or a wrong
  // aspect. The distance 7 is arbitrary, as every point on the ray lands on the same pixel.
  for (Vec2 point : {Vec2(10, 20), Vec2(1100, 600), Vec2(568, 100)}) {
    const platform::Ray ray = cam.screen_point_to_ray(point, screen);
    const Vec3 back = cam.world_to_screen_point(ray.origin + ray.direction * 7.0f, screen);
    EXPECT_NEAR(back.x, point.x, 0.05) << point.x;
    EXPECT_NEAR(back.y, point.y, 0.05) << point.y;
  }
}

TEST_F(CameraTest, ACameraIntoATextureKeepsTheTextureShapeOnAnyScreen) {
  Camera& cam = make_camera("cam", {0, 0, 0}, {0, 0, 0});
  const Vec3 wide = cam.world_to_screen_point({1, 0, 5}, {2000, 640});
  // The texture's shape is 284/160 = 1.775, against 2000/640 = 3.125 for the screen. Using the
  // texture's shape puts the point about 1.76 times as far from the centre.
  cam.set_target_texture(std::make_shared<platform::RenderTexture>(284, 160, 24, platform::FilterMode::Point));
  const Vec3 stretched = cam.world_to_screen_point({1, 0, 5}, {2000, 640});
  // Stretched over a wider screen, the same point moves outward with the picture.
  EXPECT_GT(stretched.x, wide.x);
  // 1136/640 is also 1.775, so as a share of the width the offset from the centre (1000 or 568)
  // must be equal on both screens.
  EXPECT_NEAR((stretched.x - 1000) / 2000, (cam.world_to_screen_point({1, 0, 5}, {1136, 640}).x - 568) / 1136, 1e-4);
}

TEST_F(CameraTest, TheMainCameraIsTheActiveOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(engine.scene()), nullptr);
  Camera& other = make_camera("other", {}, {});
  // Without a tagged camera, an untagged one serves. The tag then wins over the earlier camera,
  // until disabling the tagged one brings the fallback back.
  EXPECT_EQ(Camera::main(engine.scene()), &other);
  Camera& tagged = make_camera("main", {}, {});
  tagged.object().set_tag("MainCamera");
  EXPECT_EQ(Camera::main(engine.scene()), &tagged);
  tagged.set_enabled(false);
  EXPECT_EQ(Camera::main(engine.scene()), &other);
}

}  // namespace
