// These tests open a real context through SDL's offscreen driver, desktop OpenGL and
// OpenGL ES as on a phone, and look at the pixels.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/light.h"
#include "support/temp_dir.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_test_dir.h"
#include "platform/render/texture_library.h"
#include "platform/render/window.h"
#include "support/picture.h"

// Mesa's GL driver keeps a few hundred bytes per context it never frees (allocated from
// frames without frame pointers, so they cannot be told apart by stack): leak checks are
// off in this program only; every other test program keeps them.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

struct WindowedTest : ::testing::TestWithParam<platform::GlApi> {
  WindowedTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    game::register_all(registry);
  }
  platform::Registry registry;
  const support::TempDir dir;
  std::unique_ptr<platform::Engine> engine;

  void open(const std::string& objects_json, bool keeps_frames = true) {
    platform::EngineConfig config;
    config.headless = false;
    config.keeps_frames = keeps_frames;
    config.gl_api = GetParam();
    config.scenes_dir = write_test_scene(dir, objects_json);
    engine = std::make_unique<platform::Engine>(config, registry);
    const bool es = engine->window()->gl_version().starts_with("OpenGL ES");
    ASSERT_EQ(es, GetParam() == platform::GlApi::Es30) << engine->window()->gl_version();
    engine->open_scene("test");
  }
  Picture shot(const char* name) {
    const std::string path = dir.file(name);
    EXPECT_TRUE(engine->renderer()->save_screenshot(path));
    return load_picture(path);
  }
};

// A stone wall and a wooden floor lit by a point light, seen from 2 m.
const char* kLitRoom = R"(
  {"name": "wall", "position": [0, 1, 3], "scale": [6, 3, 0.2],
   "components": [{"type": "MeshRenderer", "texture": "stone"}]},
  {"name": "floor", "position": [0, -0.5, 2], "scale": [6, 0.2, 6],
   "components": [{"type": "MeshRenderer", "texture": "wood"}]},
  {"name": "lamp", "position": [0.5, 1.2, 1], "components": [{"type": "Light", "range": 8, "intensity": 2}]})";

TEST_P(WindowedTest, ALowResolutionCameraShowsHardEdgedBlocksOfFourByFourScreenPixels) {
  open(std::string("[") + kLitRoom + R"(,
    {"name": "cam", "position": [0, 0.6, -0.5], "tag": "MainCamera",
     "components": [{"type": "Camera"}, {"type": "LowResolutionCamera", "_resolutionWeight": 0.25}]}])");
  engine->step(1.0f / 30);
  engine->step(1.0f / 30);
  const Picture p = shot("lowres.png");
  ASSERT_EQ(p.width, 1136);
  ASSERT_EQ(p.height, 640);
  // Inside every 4 x 4 block each pixel equals the block's first: no blur, no finer detail.
  int mismatches = 0;
  std::set<int> distinct;
  int odd_block_edges = 0;  // edges between blocks 4 apart but not 8 apart: blocks are not bigger
  for (int by = 0; by < 160; ++by)
    for (int bx = 0; bx < 284; ++bx) {
      const unsigned char* first = p.at(bx * 4, by * 4);
      distinct.insert(first[0] << 16 | first[1] << 8 | first[2]);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
          mismatches += !std::equal(first, first + 3, p.at(bx * 4 + x, by * 4 + y));
      if (bx % 2 == 1 && bx + 1 < 284 && !std::equal(first, first + 3, p.at(bx * 4 - 1, by * 4))) ++odd_block_edges;
    }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(distinct.size(), 50u) << "the picture is too plain to show blocks";
  EXPECT_GT(odd_block_edges, 100);
}

TEST_P(WindowedTest, WithItsLightsOffTheMansionIsDarkAndDaylightMakesItBright) {
  open(std::string("[") + kLitRoom + R"(,
    {"name": "sun", "rotation": [50, 20, 0], "components": [{"type": "Light", "light_type": "directional"}]},
    {"name": "cam", "position": [0, 0.6, -0.5], "components": [{"type": "Camera"}]}])");
  platform::Scene& scene = engine->scene();
  scene.find("lamp")->get<platform::Light>()->set_enabled(false);
  scene.find("sun")->get<platform::Light>()->set_enabled(false);
  engine->step(1.0f / 30);
  const double dark = shot("dark.png").mean();
  scene.find("sun")->get<platform::Light>()->set_enabled(true);
  engine->step(1.0f / 30);
  const double day = shot("day.png").mean();
  EXPECT_LT(dark, 8) << "out of 255";
  EXPECT_GT(day, 60);
}

TEST_P(WindowedTest, BrightnessRaisesEveryLitLevelToOneOverItAndKeepsBlackBlack) {
  open(std::string("[") + kLitRoom + R"(,
    {"name": "cam", "position": [0, 0.6, -0.5], "components": [{"type": "Camera"}]}])");
  auto* cam = engine->scene().find("cam")->get<platform::Camera>();
  engine->step(1.0f / 30);
  const Picture as_lit = shot("as_lit.png");
  for (float brightness : {2.0f, 0.5f}) {
    SCOPED_TRACE(brightness);
    cam->set_brightness(brightness);
    engine->step(1.0f / 30);
    const Picture shown = shot("brightness.png");
    int compared = 0, off = 0;
    for (std::size_t i = 0; i < as_lit.rgb.size(); i += 7) {
      const double level = as_lit.rgb[i] / 255.0;
      if (as_lit.rgb[i] == 0) {
        EXPECT_EQ(shown.rgb[i], 0);
        continue;
      }
      if (as_lit.rgb[i] < 12) continue;  // 8-bit steps are too coarse to compare in the deepest darks
      ++compared;
      off += std::abs(shown.rgb[i] - 255.0 * std::pow(level, 1.0 / brightness)) > 3;
    }
    EXPECT_GT(compared, 10000);
    EXPECT_LT(off, compared / 100);
  }
}

TEST_P(WindowedTest, AWallHalfAMetreFromABrightLampKeepsItsTextureInsteadOfBurningToFlatColour) {
  open(R"([
    {"name": "wall", "position": [0, 0, 0.6], "scale": [4, 4, 0.2], "components": [{"type": "MeshRenderer", "texture": "wood"}]},
    {"name": "lamp", "components": [{"type": "Light", "light_type": "spot", "range": 13, "intensity": 2.6, "spot_angle": 60}]},
    {"name": "cam", "components": [{"type": "Camera"}]}])");
  engine->step(1.0f / 30);
  const Picture p = shot("close_wall.png");
  // The middle of the pool: the grain of the wood must still show, every level below the
  // picture's soft shoulder (0.6 of white), above which levels crowd together toward flat.
  int lo = 255, hi = 0;
  for (int y = 270; y < 370; y += 2)
    for (int x = 518; x < 618; x += 2) {
      const int r = p.at(x, y)[0];
      lo = std::min(lo, r);
      hi = std::max(hi, r);
    }
  EXPECT_GT(hi, 60) << "lit";
  EXPECT_LE(hi, 153) << "burning out";
  EXPECT_GT(hi - lo, 25) << "the grain is lost";
}

TEST_P(WindowedTest, LightsAndMeshesAddedOrRemovedAfterAFrameAreDrawnFromThen) {
  open(R"([
    {"name": "floor", "scale": [20, 0.2, 20], "components": [{"type": "MeshRenderer"}]},
    {"name": "cam", "position": [0, 8, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]}])");
  platform::Scene& scene = engine->scene();
  engine->step(1.0f / 30);
  const double unlit = shot("unlit.png").mean();
  platform::Object& lamp = scene.create("lamp");
  lamp.transform().set_position({0, 3, 0});
  lamp.add<platform::Light>().intensity = 3;
  engine->step(1.0f / 30);
  const double lit = shot("lit.png").mean();
  scene.destroy(*scene.find("floor"));
  engine->step(1.0f / 30);
  engine->step(1.0f / 30);
  const double gone = shot("gone.png").mean();
  EXPECT_LT(unlit, 8) << "out of 255";
  EXPECT_GT(lit, unlit + 20);
  EXPECT_LT(gone, 1);
}

TEST_P(WindowedTest, ASpotLightLightsInsideItsConeOnly) {
  open(R"([
    {"name": "floor", "scale": [20, 0.2, 20], "components": [{"type": "MeshRenderer"}]},
    {"name": "spot", "position": [0, 4, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Light", "light_type": "spot", "spot_angle": 30, "range": 10, "intensity": 3}]},
    {"name": "cam", "position": [0, 8, 0], "rotation": [90, 0, 0], "components": [{"type": "Camera"}]}])");
  engine->step(1.0f / 30);
  const Picture p = shot("spot.png");
  const unsigned char* centre = p.at(568, 320);
  const unsigned char* edge = p.at(568 + 250, 320);  // about 3 m out on the floor, outside a 30 degree cone
  EXPECT_GT(centre[0], 100);
  EXPECT_LT(edge[0], 10);
}

TEST_P(WindowedTest, ATextOffAnyCanvasGlowsWhereItStandsReadsFromItsFrontAndHidesBehindAWall) {
  // No light at all: only the text's own glow shows. It faces the camera (yaw 180).
  open(R"([
    {"name": "label", "position": [0, 0, 3], "rotation": [0, 180, 0],
     "components": [{"type": "Text", "text": "L", "font_size": 48, "color": "#ff2020"}]},
    {"name": "cam", "components": [{"type": "Camera"}]}])");
  engine->step(1.0f / 30);
  const Picture p = shot("world_text.png");
  int left = p.width, right = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y)[0] > 120) left = std::min(left, x), right = std::max(right, x);
  ASSERT_GT(right - left, 20) << "no text drawn";
  EXPECT_LT(right, 700);
  EXPECT_GT(left, 436);  // about the centre of the screen
  // "L" has its upright on the left: not mirrored.
  const int quarter = (right - left) / 4;
  long ink_left = 0, ink_right = 0;
  for (int y = 0; y < p.height; ++y)
    for (int d = 0; d <= quarter; ++d) ink_left += p.at(left + d, y)[0], ink_right += p.at(right - d, y)[0];
  EXPECT_GT(ink_left, 2 * ink_right);

  platform::Object& wall = engine->scene().create("wall");
  wall.transform().set_position({0, 0, 2});
  wall.transform().set_local_scale({4, 4, 0.1f});
  wall.add<platform::MeshRenderer>();
  engine->step(1.0f / 30);
  const Picture hidden = shot("world_text_hidden.png");
  int red = 0;
  for (int y = 0; y < hidden.height; ++y)
    for (int x = 0; x < hidden.width; ++x) red += hidden.at(x, y)[0] > 120;
  EXPECT_EQ(red, 0);
}

// The game draws its low-resolution picture and its controls onto the window itself unless a screenshot is
// asked for; the window shows the same frame as the picture kept for screenshots, which then has no frame.
// (At a whole scale, as here; at the mansion's 2.5 the driver's stretch onto the window puts some block
// edges one screen pixel from where its stretch into a picture puts them.)
TEST_P(WindowedTest, AFrameDrawnOntoTheWindowIsTheFrameKeptForScreenshots) {
  const std::string scene = std::string("[") + kLitRoom + R"(,
    {"name": "cam", "position": [0, 0.6, -0.5], "tag": "MainCamera",
     "components": [{"type": "Camera"}, {"type": "LowResolutionCamera", "_resolutionWeight": 0.25}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "veil", "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0.5, 0.5]},
        {"type": "Image", "color": "#20c04080"}]}]}])";
  open(scene);
  engine->step(1.0f / 30);
  engine->step(1.0f / 30);
  const Picture kept = shot("kept.png");
  ASSERT_EQ(kept.width, 1136);

  engine.reset();
  open(scene, false);
  engine->step(1.0f / 30);
  engine->step(1.0f / 30);
  EXPECT_FALSE(engine->renderer()->save_screenshot(dir.file("none.png")));
  engine->renderer()->render(engine->scene(), engine->ui());  // the second frame again, read before its swap
  std::vector<unsigned char> rgba(std::size_t(kept.width) * kept.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kept.width, kept.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  long differing = 0;
  for (int y = 0; y < kept.height; ++y)
    for (int x = 0; x < kept.width; ++x) {
      const unsigned char* window = &rgba[(std::size_t(kept.height - 1 - y) * kept.width + x) * 4];
      differing += !std::equal(window, window + 3, kept.at(x, y));
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(kept.mean(), 5) << "the picture is too dark to compare";
  EXPECT_GT(kept.at(100, 600)[1], kept.at(1000, 600)[1]) << "the controls' veil is missing";
}

// The levels are made on the CPU: each must hold the rounded mean of the two by two texels above it, down to
// one texel, or far floors sample black (a missing level) or the wrong tone.
TEST_P(WindowedTest, EachMipLevelOfATextureIsTheRoundedMeanOfTheFourTexelsAboveIt) {
  open("[]");
  platform::TextureData texture{4, 4, std::vector<std::uint8_t>(4 * 4 * 4)};
  for (std::size_t i = 0; i < texture.rgba.size(); ++i) texture.rgba[i] = std::uint8_t(i * 37 % 256);
  platform::GpuResources gpu;
  const unsigned id = gpu.texture(&texture);
  unsigned fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  std::vector<std::uint8_t> above = texture.rgba;
  for (int level = 1, side = 2; side >= 1; ++level, side /= 2) {
    std::vector<std::uint8_t> expected(std::size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        for (int c = 0; c < 4; ++c) {
          const auto at = [&](int ax, int ay) { return int(above[(std::size_t(ay) * side * 2 + ax) * 4 + c]); };
          const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
          expected[(std::size_t(y) * side + x) * 4 + c] = std::uint8_t(std::lround(sum / 4.0 + 1e-9));
        }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, level);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE)) << "level " << level;
    std::vector<std::uint8_t> read(expected.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    EXPECT_EQ(read, expected) << "level " << level;
    above = expected;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
}

// The warm-ups draw between frames, onto the window among other places, and set GL state of their own: a frame
// drawn onto the window after every one of them is the frame drawn before any.
TEST_P(WindowedTest, TheDriverWarmUpsBetweenFramesLeaveTheFramesAsTheyWere) {
  open(std::string("[") + kLitRoom + R"(,
    {"name": "cam", "position": [0, 0.6, -0.5], "tag": "MainCamera",
     "components": [{"type": "Camera"}, {"type": "LowResolutionCamera", "_resolutionWeight": 0.4}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "veil", "components": [
        {"type": "RectTransform", "anchor_min": [0, 0], "anchor_max": [0.5, 0.5]},
        {"type": "Image", "color": "#20c04080"}]}]}])",
       false);
  engine->step(1.0f / 30);
  const auto window_frame = [&] {
    engine->renderer()->render(engine->scene(), engine->ui());  // read before its swap
    std::vector<unsigned char> rgba(std::size_t(1136) * 640 * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1136, 640, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  };
  const std::vector<unsigned char> before = window_frame();
  int warm_ups = 0;
  while (engine->renderer()->warm_up_step()) ++warm_ups;
  const std::vector<unsigned char> after = window_frame();
  EXPECT_GT(warm_ups, 0);
  long differing = 0, lit = 0;
  for (std::size_t i = 0; i < before.size(); i += 4) {
    differing += !std::equal(&before[i], &before[i] + 3, &after[i]);
    lit += before[i] + before[i + 1] + before[i + 2] > 30;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 10000) << "the picture is too dark to compare";
}

// Two raster threads of the software driver, as the benchmarks run it: once the renderer is made, each may run
// only on CPUs the other may not, and together they keep every CPU the game may use; with fewer than two CPUs
// for each, they keep the driver's own placement.
TEST_P(WindowedTest, TheSoftwareDriversRasterThreadsRunOnCpusOfTheirOwn) {
  setenv("LP_NUM_THREADS", "2", 1);  // read as the driver opens
  open("[]");
  cpu_set_t game;
  ASSERT_EQ(sched_getaffinity(0, sizeof game, &game), 0);
  std::vector<cpu_set_t> raster;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || !name.starts_with("llvmpipe-")) continue;
    cpu_set_t set;
    ASSERT_EQ(sched_getaffinity(std::stoi(task.path().filename().string()), sizeof set, &set), 0) << name;
    raster.push_back(set);
  }
  if (raster.empty()) GTEST_SKIP() << "not the software driver: " << engine->window()->gl_version();
  ASSERT_EQ(raster.size(), 2u);
  if (CPU_COUNT(&game) < 4) {
    for (cpu_set_t& set : raster) EXPECT_TRUE(CPU_EQUAL(&set, &game));
    return;
  }
  cpu_set_t both, either;
  CPU_AND(&both, &raster[0], &raster[1]);
  CPU_OR(&either, &raster[0], &raster[1]);
  EXPECT_EQ(CPU_COUNT(&both), 0);
  EXPECT_TRUE(CPU_EQUAL(&either, &game));
  EXPECT_GE(CPU_COUNT(&raster[0]), 2);
  EXPECT_GE(CPU_COUNT(&raster[1]), 2);
}

INSTANTIATE_TEST_SUITE_P(BothContexts, WindowedTest, ::testing::Values(platform::GlApi::Desktop33, platform::GlApi::Es30),
                         [](const auto& info) { return info.param == platform::GlApi::Es30 ? "Es30" : "Gl33"; });

}  // namespace
