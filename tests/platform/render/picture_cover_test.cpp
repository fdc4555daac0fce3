#include "platform/render/picture_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/pictures.h"

namespace {

using platform::CoverRect;
using platform::Image2D;

Image2D blank(int w, int h) {
  Image2D image;
  image.width = w;
  image.height = h;
  image.rgba.assign(std::size_t(w) * h * 4, 0);
  return image;
}

void set_alpha(Image2D& image, int x, int y, std::uint8_t a) { image.rgba[(std::size_t(y) * image.width + x) * 4 + 3] = a; }

std::uint8_t alpha(const Image2D& image, int x, int y) {
  x = std::clamp(x, 0, image.width - 1);
  y = std::clamp(y, 0, image.height - 1);
  return image.rgba[(std::size_t(y) * image.width + x) * 4 + 3];
}

bool inside(const std::vector<CoverRect>& cover, float u, float v) {
  return std::any_of(cover.begin(), cover.end(),
                     [&](const CoverRect& c) { return u >= c.min.x && u < c.max.x && v >= c.min.y && v < c.max.y; });
}

// Every sample point whose bilinear footprint (the 2 x 2 texels around it, clamped at the edges) reads a texel
// that is not transparent lies in the cover; returns the share of the picture the cover takes.
float check_cover(const Image2D& image) {
  const std::vector<CoverRect> cover = platform::picture_cover(image);
  constexpr int kSteps = 257;  // not a multiple of any cell count, so points fall near every edge
  for (int j = 0; j < kSteps; ++j)
    for (int i = 0; i < kSteps; ++i) {
      const float u = (float(i) + 0.5f) / kSteps, v = (float(j) + 0.5f) / kSteps;
      const int x0 = int(std::floor(u * float(image.width) - 0.5f)), y0 = int(std::floor(v * float(image.height) - 0.5f));
      const bool reads_something = alpha(image, x0, y0) || alpha(image, x0 + 1, y0) || alpha(image, x0, y0 + 1) ||
                                   alpha(image, x0 + 1, y0 + 1);
      if (reads_something) {
        EXPECT_TRUE(inside(cover, u, v)) << "u " << u << " v " << v;
      }
    }
  float area = 0;
  for (const CoverRect& c : cover) area += (c.max.x - c.min.x) * (c.max.y - c.min.y);
  return area;
}

TEST(PictureCover, CoversEverythingAFilteredDrawCanShowAndLeavesOutTheRest) {
  // The joystick's thin ring leaves out most of its square.
  EXPECT_LT(check_cover(*platform::find_picture("ring")), 0.6f);
  // A single texel, in a picture whose sides the cells do not divide evenly (a text's, say).
  Image2D odd = blank(52, 24);
  set_alpha(odd, 20, 11, 1);
  EXPECT_LT(check_cover(odd), 0.1f);
  // Texels at the very edges and corners.
  Image2D edges = blank(64, 64);
  for (int i = 0; i < 64; ++i) set_alpha(edges, i, 0, 255), set_alpha(edges, 63, i, 255);
  check_cover(edges);
}

TEST(PictureCover, AnOpaquePictureIsOneRectangleAndAClearOneNone) {
  Image2D opaque = blank(64, 64);
  for (std::size_t i = 3; i < opaque.rgba.size(); i += 4) opaque.rgba[i] = 255;
  const auto whole = platform::picture_cover(opaque);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].min, platform::Vec2(0));
  EXPECT_EQ(whole[0].max, platform::Vec2(1));
  EXPECT_TRUE(platform::picture_cover(blank(64, 64)).empty());
  // A picture with no pixels is drawn whole, as before.
  EXPECT_EQ(platform::picture_cover(Image2D{}).size(), 1u);
}

}  // namespace
