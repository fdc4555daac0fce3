// A real GL context through SDL's offscreen driver: the texts must reach the pixels.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>

#include "platform/render/renderer.h"
#include "support/temp_dir.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

platform::EngineConfig windowed(platform::GlApi api) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  platform::EngineConfig c;
  c.headless = false;
  c.gl_api = api;
  return c;
}

// On both contexts: desktop OpenGL and OpenGL ES as on a phone.
class WindowedTextTest : public UiTest, public ::testing::WithParamInterface<platform::GlApi> {
 protected:
  WindowedTextTest() : UiTest(windowed(GetParam())) {}

  platform::Text& label(const std::string& name, platform::Vec2 center, const std::string& s) {
    auto& t = box(name, center, {400, 80}).add<platform::Text>();
    t.set_text(s);
    t.font_size = 48;
    t.color = {1, 1, 1, 1};
    return t;
  }
  // Pixels brighter than mid grey inside a rectangle of the screen (origin bottom left).
  int bright_pixels(platform::Vec2 min, platform::Vec2 max) {
    const support::TempDir dir;
    const std::string path = dir.file("ui_text.png");
    EXPECT_TRUE(engine().renderer()->save_screenshot(path));
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
    if (!data) return -1;
    int count = 0;
    for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
      for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
        const unsigned char* px = &data[(static_cast<std::size_t>(h - 1 - y) * w + x) * 3];
        count += px[0] + px[1] + px[2] > 3 * 128;
      }
    stbi_image_free(data);
    return count;
  }
};

TEST_P(WindowedTextTest, JapaneseAndEnglishTextsAreDrawnInTheirRectangles) {
  label("title_jp", {568, 420}, "ノクタラ");
  label("title_en", {568, 220}, "NOCTARA");
  run(2);
  EXPECT_GT(bright_pixels({368, 380}, {768, 460}), 300);
  EXPECT_GT(bright_pixels({368, 180}, {768, 260}), 300);
  EXPECT_EQ(bright_pixels({0, 0}, {300, 150}), 0);
}

INSTANTIATE_TEST_SUITE_P(BothContexts, WindowedTextTest,
                         ::testing::Values(platform::GlApi::Desktop33, platform::GlApi::Es30),
                         [](const auto& info) { return info.param == platform::GlApi::Es30 ? "Es30" : "Gl33"; });

}  // namespace
}  // namespace ui_test
