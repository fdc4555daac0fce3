/*
 * Draws small scenes built in code into a recorder and checks the order, place, colour and picture
 * of the rectangles that come out. Each call of draw() is one UI pass into a fresh recorder, so a
 * test can change a control, draw again and compare independent results. The screen has the
 * canvas's reference size, so canvas units and pixels are the same numbers here. The last test
 * reads the built-in pictures' pixels without a scene.
 */
#include <gtest/gtest.h>

#include "platform/device/safe_area.h"
#include "platform/ui/pictures.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using platform::Color;
using platform::Vec2;

class DrawTest : public UiTest {
 protected:
  std::vector<platform::Quad2D> draw() {
    RecordingDraw out;
    engine().ui().draw(scene(), out, {1136, 640});
    return out.quads;
  }
};

TEST_F(DrawTest, ImagesDrawInTreeOrderWithGroupAlphaMultipliedDownAndInactiveOnesLeftOut) {
  platform::Object& outer = box("outer", {568, 320}, {400, 400});
  outer.add<platform::CanvasGroup>().alpha = 0.5f;
  outer.add<platform::Image>().color = {0, 0, 1, 1};
  // A box is placed from its parent's bottom-left corner. Outer spans (368, 120) to (768, 520), so
  // inner's centre lands on (568, 320) and its corners on (518, 270) and (618, 370).
  platform::Object& inner = box("inner", {200, 200}, {100, 100}, &outer);
  inner.add<platform::CanvasGroup>().alpha = 0.5f;
  inner.add<platform::Image>().color = {1, 0, 0, 0.8f};
  platform::Object& hidden = box("hidden", {50, 50}, {10, 10}, &outer);
  hidden.add<platform::Image>();
  hidden.set_active(false);
  // The object above is switched off as a whole, this one just in its Image component; neither may
  // add a third quad.
  box("disabled", {60, 60}, {10, 10}, &outer).add<platform::Image>().set_enabled(false);

  const auto quads = draw();
  ASSERT_EQ(quads.size(), 2u);
  // Group alphas multiply into the image's own: 1 x 0.5 for outer, 0.8 x 0.5 x 0.5 = 0.2 for
  // inner. The outer parentheses keep the commas in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(quads[0].color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(quads[0].min, Vec2(368, 120));
  EXPECT_EQ(quads[1].color, (Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(quads[1].min, Vec2(518, 270));
  EXPECT_EQ(quads[1].max, Vec2(618, 370));
}

TEST_F(DrawTest, AButtonThatTakesNoInputIsDrawnGreyed) {
  platform::Object& o = box("button", {300, 300}, {200, 80});
  auto& b = o.add<platform::Button>();
  o.add<platform::Image>().color = {1, 1, 1, 1};
  const Color normal = draw().at(0).color;
  b.set_interactable(false);
  const Color greyed = draw().at(0).color;
  EXPECT_EQ(normal, (Color{1, 1, 1, 1}));
  EXPECT_LT(greyed.r, 0.9f);
  EXPECT_LT(greyed.a, 0.9f);
}

TEST_F(DrawTest, AnOpenDropDownListIsDrawnOverLaterCanvases) {
  platform::Object& o = box("dropdown", {300, 400}, {240, 40});
  auto& dd = o.add<platform::Dropdown>();
  dd.add_option("JAPANESE");
  dd.add_option("ENGLISH");
  platform::Object& top = scene().create("top_canvas");
  top.add<platform::Canvas>().sort_order = 10;
  box("cover", {1000, 600}, {50, 50}, &top).add<platform::Image>().color = {0, 1, 0, 1};

  auto last_quad_is_cover = [&] {
    const auto quads = draw();
    return !quads.empty() && quads.back().color == Color{0, 1, 0, 1};
  };
  EXPECT_TRUE(last_quad_is_cover());
  dd.expanded = true;
  const auto quads = draw();
  EXPECT_FALSE(last_quad_is_cover());
  // The rows hang below the control: the lowest drawn rectangle ends 80 units under it.
  float lowest = 640;
  for (auto& q : quads) lowest = std::min(lowest, q.min.y);
  EXPECT_FLOAT_EQ(lowest, 300);
  // The rows are opaque: what lies under an open list does not show through its entries.
  int rows = 0;
  // The control spans y 380 to 420, so its rows end at 380 or lower, with 0.01 for rounding. Quads
  // with an image are skipped, and the cover at y 575 to 625 is too high to count.
  for (auto& q : quads)
    if (!q.image && q.max.y <= 380.01f) {
      ++rows;
      EXPECT_EQ(q.color.a, 1) << "a row at " << q.min.y;
    }
  EXPECT_EQ(rows, 2);
}

TEST_F(DrawTest, ControlsKeepClearOfTheSafeAreaThePlatformReports) {
  platform::Object& o = rect("left_button", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(0), Vec2(100, 60));
  o.add<platform::Image>();
  EXPECT_FLOAT_EQ(draw().at(0).min.x, 0) << "a desktop has no insets";
  // The engine takes ownership of the new source and the next draw already uses it, moving the
  // button's left edge from 0 to 88.
  engine().set_safe_area(std::make_unique<platform::FixedSafeArea>(platform::ScreenInsets{88, 0, 0, 0}));
  EXPECT_FLOAT_EQ(draw().at(0).min.x, 88);
}

TEST_F(DrawTest, APictureByNameIsDrawnAndAnUnknownNameFallsBackToPlainColourWithOneLogLine) {
  platform::Object& o = box("heart", {100, 100}, {64, 64});
  auto& img = o.add<platform::Image>();
  img.picture = "heart";
  EXPECT_EQ(draw().at(0).image, platform::find_picture("heart"));
  img.picture = "dragon";
  // Two passes with the unknown name give the log a chance to repeat itself; the count below must
  // still be 1.
  draw();
  const auto quads = draw();
  EXPECT_EQ(quads.at(0).image, nullptr);
  const auto& lines = engine().log().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("'dragon'") != std::string::npos; }),
            1);
}

TEST(Pictures, EveryNamedPictureHasAShapeOnAClearBackground) {
  for (const char* name : {"heart", "zombie", "knight", "lumika", "item", "survivor", "bomb", "skill", "map"}) {
    SCOPED_TRACE(name);
    const platform::Image2D* img = platform::find_picture(name);
    ASSERT_NE(img, nullptr);
    // Four bytes a pixel with alpha last, so the loop below starts at byte 3 and steps by 4, and
    // the final byte is the last pixel's alpha.
    ASSERT_EQ(img->rgba.size(), static_cast<std::size_t>(img->width * img->height * 4));
    int opaque = 0;
    for (std::size_t i = 3; i < img->rgba.size(); i += 4) opaque += img->rgba[i] == 255;
    EXPECT_GT(opaque, img->width * img->height / 10);
    EXPECT_EQ(img->rgba[3], 0);  // bottom-left corner
    EXPECT_EQ(img->rgba[img->rgba.size() - 1], 0);  // top-right corner
  }
  EXPECT_NE(platform::find_picture("zombie")->id, platform::find_picture("knight")->id);
  EXPECT_EQ(platform::find_picture("dragon"), nullptr);
  // The list the renderer paints ahead of time holds the controls' shapes too.
  const std::vector<std::string> names = platform::picture_names();
  for (const char* name : {"heart", "skill", "disc", "ring", "arrow", "check"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  for (const std::string& name : names) EXPECT_NE(platform::find_picture(name), nullptr) << name;
}

}  // namespace
}  // namespace ui_test
