/*
 * Covers text from line breaking to its place on screen. The wrap tests use a made-up glyph width,
 * so they need no font. TextRendererTest rasterises real strings and checks their ink, their size
 * and the reuse of finished pictures. TextDrawTest goes through the whole UI system, where a
 * label's rectangle and alignment decide where the picture lands.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL_ttf.h>

#include "platform/ui/text_renderer.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using Lines = std::vector<std::string>;

// Ten pixels a code point, so widths are easy to count.
int ten_per_glyph(std::string_view s) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one for each
  // code point: "館" has three bytes and measures 10.
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n * 10;
}

TEST(TextWrap, BreaksAtNewlinesBetweenWordsAndBetweenJapaneseCharactersButNotBeforeClosingMarks) {
  struct Case {
    const char* text;
    int width;
    Lines lines;
  };
  // A width of 0 means no limit. Spaces at a break are dropped, and an empty line is kept. In
  // "逃げろ。走れ" three characters fit, but then "。" would open the second line, so "ろ" moves down with
  // it. In the "「" row four characters would fit in the first line, yet the bracket goes to the
  // next; there "て" moves on too, so that "」" does not start a line.
  const Case cases[] = {
      {"one line", 0, {"one line"}},
      {"first\nsecond\n\nfourth", 0, {"first", "second", "", "fourth"}},
      {"hello world", 60, {"hello", "world"}},
      {"hello   world again", 100, {"hello", "world", "again"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},  // a word wider than the line is cut
      {"ノクタラの館", 30, {"ノクタ", "ラの館"}},
      {"逃げろ。走れ", 30, {"逃げ", "ろ。走", "れ"}},        // "。" never starts a line
      {"言った「逃げて」", 40, {"言った", "「逃げ", "て」"}},  // "「" never ends one
      {"GET アイテム", 60, {"GET アイ", "テム"}},
      {"a\nbb cc", 30, {"a", "bb", "cc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::wrap_text(c.text, c.width, ten_per_glyph), c.lines);
  }
}

class TextRendererTest : public ::testing::Test {
 protected:
  static bool has_ink(const platform::Image2D& img) {
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
      if (img.rgba[i] > 128) return true;
    return false;
  }
  // GoogleTest builds a new fixture for each test, so each starts with a new renderer and its own
  // rasterised() count.
  platform::TextRenderer text{platform::find_japanese_font("")};
};

TEST_F(TextRendererTest, AJapaneseFontIsFoundInTheSystemFontFolders) {
  const std::string found = platform::find_japanese_font("");
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(std::filesystem::exists(found));
  EXPECT_EQ(platform::find_japanese_font("fonts/own.ttf"), "fonts/own.ttf");
}

TEST_F(TextRendererTest, JapaneseAndEnglishTextsComeOutAsInkedPictures) {
  for (const char* s : {"ノクタラ", "NOCTARA", "アプリを終了しますか？"}) {
    SCOPED_TRACE(s);
    const platform::Image2D* img = text.render(s, 32, 0, platform::LineAlign::Left);
    ASSERT_NE(img, nullptr);
    EXPECT_GT(img->width, 32);
    EXPECT_GE(img->height, 32);
    EXPECT_TRUE(has_ink(*img));
  }
}

TEST_F(TextRendererTest, EveryLineKeepsAllItsInkDescendersIncluded) {
  // Some fonts' descenders (g, p, y) reach below the descent they declare: a
  // line cut at the font's height, or covered by the next line, loses them.
  const auto ink = [](const std::uint8_t* rgba, std::size_t pixels, std::size_t stride) {
    long sum = 0;
    for (std::size_t i = 0; i < pixels; ++i) sum += rgba[i * stride + 3];
    return sum;
  };
  TTF_Font* font = TTF_OpenFont(platform::find_japanese_font("").c_str(), 14);
  ASSERT_NE(font, nullptr);
  for (int size : {14, 24}) {
    SCOPED_TRACE(size);
    TTF_SetFontSize(font, size);
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "gpy jq", SDL_Color{255, 255, 255, 255});
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->format->BytesPerPixel, 4);
    long expected = 0;
    // Rows are summed one by one because pitch, the distance between rows in bytes, may be larger
    // than width x 4.
    for (int y = 0; y < line->h; ++y)
      expected += ink(static_cast<const std::uint8_t*>(line->pixels) + std::size_t(y) * line->pitch, line->w, 4);
    SDL_FreeSurface(line);
    const auto* one = text.render("gpy jq", size, 0, platform::LineAlign::Left);
    const auto* two = text.render("gpy jq\ngpy jq", size, 0, platform::LineAlign::Left);
    // Both pictures are read after the second render, so that call must not disturb the first.
    ASSERT_TRUE(one && two);
    EXPECT_EQ(ink(one->rgba.data(), one->rgba.size() / 4, 4), expected);
    // Twice the ink exactly: a second line painted over the first one's descenders would lower the
    // sum.
    EXPECT_EQ(ink(two->rgba.data(), two->rgba.size() / 4, 4), 2 * expected);
  }
  TTF_CloseFont(font);
}

TEST_F(TextRendererTest, WrappingToANarrowWidthMakesMoreLines) {
  const auto* one = text.render("夜の館から逃げ出せ", 24, 0, platform::LineAlign::Left);
  // The height is copied out before the next render, so the test does not depend on the first
  // picture afterwards.
  const int one_height = one->height;
  const auto* wrapped = text.render("夜の館から逃げ出せ", 24, 80, platform::LineAlign::Left);
  EXPECT_LE(wrapped->width, 80);
  // Nine characters of about 24 pixels come three to a line in 80, so three lines. The 10 pixels
  // allow for lines set a little closer than the height of a single picture.
  EXPECT_GE(wrapped->height, 3 * one_height - 10);
}

TEST_F(TextRendererTest, AnUnchangedTextIsRasterisedOnceAndForgottenWhenNoLongerDrawn) {
  const auto* first = text.render("LIMIT 05:00", 28, 0, platform::LineAlign::Center);
  text.begin_frame();
  const auto* again = text.render("LIMIT 05:00", 28, 0, platform::LineAlign::Center);
  // The same address means the finished picture was handed out again. The renderer keeps it, and a
  // caller should not hold the pointer over many frames.
  EXPECT_EQ(first, again);
  EXPECT_EQ(text.rasterised(), 1);
  text.render("LIMIT 04:59", 28, 0, platform::LineAlign::Center);
  EXPECT_EQ(text.rasterised(), 2);
  // A hundred frames without this text are enough for it to be dropped, so the next render counts
  // as a third rasterisation.
  for (int i = 0; i < 100; ++i) text.begin_frame();
  text.render("LIMIT 05:00", 28, 0, platform::LineAlign::Center);
  EXPECT_EQ(text.rasterised(), 3);
}

TEST_F(TextRendererTest, AMissingFontDrawsNothingAndSaysWhy) {
  platform::TextRenderer missing("no/such/font.ttf");
  EXPECT_EQ(missing.render("ノクタラ", 24, 0, platform::LineAlign::Left), nullptr);
  EXPECT_NE(missing.error().find("no/such/font.ttf"), std::string::npos);
}

class TextDrawTest : public UiTest {};

TEST_F(TextDrawTest, ALabelDrawnEveryFrameIsRasterisedOnlyWhenItChanges) {
  auto& label = box("label", {568, 320}, {400, 60}).add<platform::Text>();
  label.set_text("アイテム 0/5");
  RecordingDraw out;
  for (int i = 0; i < 5; ++i) engine().ui().draw(scene(), out, {1136, 640});
  EXPECT_EQ(engine().ui().texts_rasterised(), 1);
  label.set_text("アイテム 1/5");
  engine().ui().draw(scene(), out, {1136, 640});
  EXPECT_EQ(engine().ui().texts_rasterised(), 2);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInsideItsRectangle) {
  struct Case {
    platform::TextAlign align;
    bool left, right, top, bottom;  // which edges of the rectangle the text touches
  };
  const Case cases[] = {
      {platform::TextAlign::UpperLeft, true, false, true, false},
      {platform::TextAlign::MiddleCenter, false, false, false, false},
      {platform::TextAlign::LowerRight, false, true, false, true},
  };
  auto& label = box("label", {568, 320}, {600, 200}).add<platform::Text>();
  label.set_text("NOCTARA");
  label.color = {1, 0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    label.alignment = c.align;
    // A new recorder for each case; with a shared one, quads[0] would stay the first case's quad.
    RecordingDraw out;
    engine().ui().draw(scene(), out, {1136, 640});
    ASSERT_EQ(out.quads.size(), 1u);
    const platform::Quad2D& q = out.quads[0];
    EXPECT_EQ(q.color, (platform::Color{1, 0, 0, 1}));
    // The box spans x 268 to 868 and y 220 to 420, with y pointing up, so 420 is the top. Each
    // comparison has to match its flag, so an edge touched by mistake fails as well as one missed.
    EXPECT_EQ(q.min.x == 268, c.left);
    EXPECT_EQ(q.max.x == 868, c.right);
    EXPECT_EQ(q.max.y == 420, c.top);
    EXPECT_EQ(q.min.y == 220, c.bottom);
    EXPECT_GE(q.min.x, 268);
    EXPECT_LE(q.max.x, 868);
  }
}

}  // namespace
}  // namespace ui_test
