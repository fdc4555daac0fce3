/*
 * Checks the behaviours that shape the picture: render size, brightness, frame rate, hidden
 * objects and rotation. Each engine-based test passes a JSON list of objects to open(), which
 * writes it as a scene and builds a new engine over it, then steps time and reads the objects back
 * through find(). The player's options are static and outlive the engine, so the tests that change
 * them reset them at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "display/low_resolution_camera.h"
#include "game/register_game.h"
#include "options/opt_fps.h"
#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Camera;

// A headless engine over a scene written for the test.
struct DisplayTest : ::testing::Test {
  DisplayTest() { game::register_all(registry); }
  // Filled before open() builds an engine, so that component types named in a scene can be
  // created. Being declared before engine, it is also destroyed after it.
  platform::Registry registry;
  const support::TempDir dir;
  std::unique_ptr<platform::Engine> engine;

  // Can be called again within a test. The scene file is overwritten and the engine replaced, so
  // pointers and references from the earlier scene must not be used afterwards.
  platform::Engine& open(const std::string& objects_json) {
    std::filesystem::create_directories(dir.path() / "templates");
    dir.write("test.json", R"({"objects": )" + objects_json + "}");
    platform::EngineConfig config;
    config.scenes_dir = dir.path().string();
    engine = std::make_unique<platform::Engine>(config, registry);
    engine->open_scene("test");
    return *engine;
  }
  // Finds inactive objects too, which the hidden-object test relies on. The result is not checked
  // for null, so the name must be in the scene.
  platform::Object& find(const char* name) { return *engine->scene().find_any(name); }
};

TEST_F(DisplayTest, ThePictureTextureSizeIsTheBaseSizeTimesTheWeightWithFractionsCut) {
  struct Case {
    float weight;
    int width, height;
  };
  // Only the last case leaves a fraction: 1136 times 0.1 is 113.6, which must become 113 and not
  // 114.
  for (Case c : {Case{1, 1136, 640}, Case{0.75f, 852, 480}, Case{0.5f, 568, 320}, Case{0.25f, 284, 160},
                 Case{0.1f, 113, 64}}) {
    const platform::Vec2 size = game::LowResolutionCamera::TextureSize(c.weight);
    EXPECT_EQ(size.x, c.width) << c.weight;
    EXPECT_EQ(size.y, c.height) << c.weight;
  }
}

TEST_F(DisplayTest, TheWeightFromTheSceneSizesTheCamerasTargetTextureAtStart) {
  open(R"([{"name": "cam", "components": [{"type": "Camera"},
           {"type": "LowResolutionCamera", "_resolutionWeight": 0.1}]}])");
  engine->step(1.0f / 30);
  const auto& target = find("cam").get<Camera>()->target_texture();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->width(), 113);
  EXPECT_EQ(target->height(), 64);
  // Point filtering keeps the enlarged pixels hard-edged instead of blurring them together.
  EXPECT_EQ(target->filter(), platform::FilterMode::Point);
  EXPECT_EQ(target->depth_bits(), 24);
}

TEST_F(DisplayTest, OneSubCameraUnderTheCameraDrawsNothingAndCopiesTheNewestPicture) {
  open(R"([{"name": "cam", "components": [{"type": "Camera"}, {"type": "LowResolutionCamera"}]}])");
  engine->step(1.0f / 30);
  platform::Object& cam = find("cam");
  auto* lrc = cam.get<game::LowResolutionCamera>();
  // Changes the size after the first step has already set the camera up, so the checks below also
  // cover the switch to a new texture.
  lrc->SetResolution(0.5f);
  engine->step(1.0f / 30);

  int subs = 0;
  // Counts over the whole scene, so a second sub camera left by the size change would be caught
  // wherever it hangs.
  for (const auto& o : engine->scene().objects()) subs += o->name() == "SubCamera";
  EXPECT_EQ(subs, 1);
  platform::Object* sub = cam.find_child("SubCamera");
  ASSERT_NE(sub, nullptr);
  Camera* sub_cam = sub->get<Camera>();
  ASSERT_NE(sub_cam, nullptr);
  // An empty mask selects no layers, so the camera renders no objects and only its blit reaches
  // the screen.
  EXPECT_EQ(sub_cam->culling_mask(), 0);
  EXPECT_EQ(sub_cam->target_texture(), nullptr);  // it draws onto the screen
  ASSERT_FALSE(sub_cam->blits_after().empty());
  EXPECT_EQ(sub_cam->blits_after().back(), cam.get<Camera>()->target_texture());
  // 1136 times 0.5 is 568, so the picture copied last is the one made for the new size.
  EXPECT_EQ(sub_cam->blits_after().back()->width(), 568);
}

TEST_F(DisplayTest, SetFpsAsksForThePlayersFrameRateOrSixtyWhenSpedUp) {
  struct Case {
    int option;
    bool speed_up;
    int expected;
  };
  for (const Case& c : {Case{30, false, 30}, Case{60, false, 60}, Case{30, true, 60}}) {
    // Set before open(), because the target rate is checked with no step in between.
    game::Options::fps = c.option;
    open(std::string(R"([{"name": "fps", "components": [{"type": "SetFps", "game_speed_up": )") +
         (c.speed_up ? "true" : "false") + "}]}]");
    EXPECT_EQ(engine->time().target_frame_rate, c.expected) << c.option << (c.speed_up ? " sped up" : "");
  }
  // The options panel's frame-rate menu goes through the scene's rule: a sped-up scene stays at 60.
  open(R"([{"name": "fps", "components": [{"type": "SetFps", "game_speed_up": true}]},
           {"name": "menu", "components": [{"type": "Dropdown", "options": ["30 FPS", "60 FPS"]}, {"type": "OptFps"}]}])");
  engine->step(1.0f / 30);
  // Entry 0 is "30 FPS". The player's choice is stored as 30, while the engine's target remains 60
  // because the scene is sped up.
  find("menu").get<game::OptFps>()->changeFps(0);
  EXPECT_EQ(game::Options::fps, 30);
  EXPECT_EQ(engine->time().target_frame_rate, 60);
  game::Options::reset();
}

TEST_F(DisplayTest, TheLowResolutionCameraDrawsAtThePlayersBrightness) {
  open(R"([{"name": "cam", "components": [{"type": "Camera"}, {"type": "LowResolutionCamera"}]}])");
  game::Options::brightness = 1.6f;
  engine->step(1.0f / 30);
  EXPECT_FLOAT_EQ(find("cam").get<Camera>()->brightness(), 1.6f);
  game::Options::reset();
}

TEST_F(DisplayTest, APcOnlyObjectIsHiddenWithItsChildrenFromTheFirstFrameAndAPhoneObjectStays) {
  open(R"([{"name": "pc", "components": [{"type": "ShowPcObj"}], "children": [{"name": "pc_child"}]},
           {"name": "sp", "components": [{"type": "ShowSpObj"}]}])");
  engine->step(1.0f / 30);
  EXPECT_FALSE(find("pc").active_self());
  // The child is checked through the hierarchy, since switching off its parent is enough to hide
  // it.
  EXPECT_FALSE(find("pc_child").active_in_hierarchy());
  EXPECT_TRUE(find("sp").active_in_hierarchy());
}

TEST_F(DisplayTest, ARotatorWithoutSpeedStaysStill) {
  open(R"([{"name": "r", "rotation": [0, 30, 0], "components": [{"type": "rotator", "direction": [0, 90, 0]}]}])");
  // One second in all. With a speed of 1 this direction would have turned the object by 90
  // degrees, from 30 to 120.
  for (int i = 0; i < 10; ++i) engine->step(0.1f);
  EXPECT_NEAR(find("r").transform().euler_angles().y, 30, 1e-3);
}

TEST_F(DisplayTest, ARotatorTurnsAboutTheWorldAxesByDirectionTimesTimeTimesSpeed) {
  // Rolled onto its side, the object's own y axis is no longer the world's: a turn about
  // its own axis would swing its forward vector elsewhere.
  open(R"([{"name": "r", "rotation": [0, 0, 90],
            "components": [{"type": "rotator", "speed": 2, "direction": [0, 22.5, 0]}]}])");
  for (int i = 0; i < 10; ++i) engine->step(0.1f);  // 1 s: 45 degrees about world y
  const platform::Vec3 f = find("r").transform().forward();
  // The roll about z leaves forward at +z, and 45 degrees about world y takes it to about (0.707,
  // 0, 0.707). The object's own y axis lies along world x after the roll, so a turn about that
  // would leave x at 0 and tilt forward up or down.
  EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-3);
  EXPECT_NEAR(f.y, 0, 1e-3);
  EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-3);
}

}  // namespace
