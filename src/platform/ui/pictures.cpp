/*
 * Paints small icons from shapes, which are functions that tell whether a point of the unit square
 * is inside. find_picture looks a name up in the table of makers, runs the maker on first request
 * and keeps the result. Each maker chains fill calls on a Painter and ends with take. Fills are
 * composited in call order, so later shapes cover earlier ones and the order of the chain is part
 * of the drawing.
 */
#include "platform/ui/pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/ui/ui_image.h"

namespace platform {

namespace {

constexpr int kSize = 64;
// Sixteen samples a pixel give coverage in steps of 1/16.
constexpr int kSamples = 4;  // per axis, for smooth edges

using Shape = std::function<bool(Vec2)>;

Shape circle(Vec2 c, float r) {
  return [=](Vec2 p) { return glm::length(p - c) <= r; };
}
// Dividing by the radii turns the ellipse into a unit circle, so both radii must be nonzero.
Shape ellipse(Vec2 c, Vec2 r) {
  return [=](Vec2 p) {
    const Vec2 d = (p - c) / r;
    return glm::dot(d, d) <= 1;
  };
}
Shape box(Vec2 lo, Vec2 hi) {
  return [=](Vec2 p) { return p.x >= lo.x && p.y >= lo.y && p.x <= hi.x && p.y <= hi.y; };
}
// Measures the distance to the nearest point of the segment a to b. Clamping t to its ends gives
// round caps, which let strokes that share an end point join without a gap. The two ends must
// differ, or the division is 0 by 0.
Shape stroke(Vec2 a, Vec2 b, float half_width) {
  return [=](Vec2 p) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t)) <= half_width;
  };
}
// A convex polygon, corners in either winding.
Shape polygon(std::vector<Vec2> pts) {
  // A point is inside when it lies on the same side of each edge. A cross product of zero, on an
  // edge's line, counts for neither side, so the border belongs to the polygon.
  return [pts = std::move(pts)](Vec2 p) {
    int sign = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
      if (s != 0 && sign != 0 && s != sign) return false;
      if (s != 0) sign = s;
    }
    return true;
  };
}
// Captures both shapes by value, so temporaries can be passed in.
Shape minus(Shape a, Shape b) {
  return [=](Vec2 p) { return a(p) && !b(p); };
}

// Paints shapes onto a square picture; coordinates 0..1, y up.
class Painter {
 public:
  Painter() : img_(make_image(kSize, kSize)) {}

  // Tests a grid of sample points inside each pixel and scales the colour's alpha by the share
  // that hit: 8 of 16 with alpha 1 blends at 0.5. Row 0 samples the lowest y, so the bottom row of
  // the picture comes first in the image.
  Painter& fill(Color c, const Shape& inside) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx)
            hits += inside(Vec2((x + (sx + 0.5f) / kSamples) / kSize, (y + (sy + 0.5f) / kSamples) / kSize));
        // Skipping pixels without a hit also keeps blend from dividing by a zero out_a where the
        // picture is still transparent.
        if (hits) blend(x, y, c, c.a * hits / float(kSamples * kSamples));
      }
    return *this;
  }
  // Moves the image out of the painter, so it has to be the last call of a chain.
  Image2D take() { return std::move(img_); }

 private:
  // Source-over blending with colour not premultiplied by alpha, hence the division by out_a.
  // White at a = 0.5 over a transparent pixel stores colour 255 and alpha 128, so soft edges do
  // not darken.
  void blend(int x, int y, Color c, float a) {
    std::uint8_t* px = &img_.rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
    const float da = px[3] / 255.0f;
    const float out_a = a + da * (1 - a);
    const float src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
      const float v = (src[k] * a + px[k] / 255.0f * da * (1 - a)) / out_a;
      px[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
    px[3] = static_cast<std::uint8_t>(std::lround(out_a * 255));
  }
  Image2D img_;
};

constexpr Color kBlack{0.05f, 0.04f, 0.05f, 1};
constexpr Color kBlood{0.75f, 0.05f, 0.08f, 1};
constexpr Color kWhite{1, 1, 1, 1};

Image2D heart() {
  return Painter()
      .fill({0.82f, 0.08f, 0.14f, 1},
            [](Vec2 p) {
              // Maps the square to x from -1.25 to 1.25 and y from -1.175 to 1.325, which leaves a
              // margin around the curve. Its lower tip, at x = 0 and y = -1, gives a = 0 and lands
              // at p.y = 0.07.
              const float x = (p.x - 0.5f) * 2.5f, y = (p.y - 0.47f) * 2.5f;
              const float a = x * x + y * y - 1;
              return a * a * a - x * x * y * y * y <= 0;
            })
      .fill({1, 0.7f, 0.75f, 0.8f}, ellipse({0.33f, 0.68f}, {0.07f, 0.05f}))
      .take();
}

Image2D zombie() {
  const Color skin{0.45f, 0.6f, 0.38f, 1};
  // The two narrow skin boxes go over the black mouth box and split it into gaps. The first
  // ellipse is centred near the bottom edge, so only its upper half shows.
  return Painter()
      .fill({0.28f, 0.24f, 0.2f, 1}, ellipse({0.5f, 0.02f}, {0.44f, 0.26f}))
      .fill(skin, ellipse({0.5f, 0.58f}, {0.26f, 0.31f}))
      .fill(kBlack, circle({0.4f, 0.64f}, 0.06f))
      .fill(kBlack, circle({0.61f, 0.62f}, 0.05f))
      .fill(kBlood, circle({0.4f, 0.64f}, 0.022f))
      .fill(kBlood, circle({0.61f, 0.62f}, 0.02f))
      .fill(kBlack, box({0.38f, 0.4f}, {0.63f, 0.46f}))
      .fill(skin, box({0.44f, 0.4f}, {0.47f, 0.46f}))
      .fill(skin, box({0.53f, 0.4f}, {0.56f, 0.46f}))
      .fill({0.2f, 0.3f, 0.18f, 1}, stroke({0.3f, 0.78f}, {0.46f, 0.84f}, 0.015f))
      .fill(kBlood, stroke({0.62f, 0.5f}, {0.64f, 0.36f}, 0.015f))
      .take();
}

Image2D knight() {
  const Color steel{0.62f, 0.64f, 0.68f, 1};
  // The red polygon comes before the steel, which hides its corner at (0.5, 0.8), as the upper
  // ellipse reaches 0.86 there.
  return Painter()
      .fill({0.42f, 0.44f, 0.48f, 1}, ellipse({0.5f, 0.02f}, {0.46f, 0.26f}))
      .fill(kBlood, polygon({{0.5f, 0.8f}, {0.62f, 0.98f}, {0.72f, 0.9f}}))
      .fill(steel, box({0.28f, 0.28f}, {0.72f, 0.74f}))
      .fill(steel, ellipse({0.5f, 0.74f}, {0.22f, 0.12f}))
      .fill(kBlack, box({0.32f, 0.56f}, {0.68f, 0.62f}))
      .fill(kBlack, box({0.48f, 0.36f}, {0.52f, 0.56f}))
      .fill({0.9f, 0.2f, 0.1f, 1}, circle({0.41f, 0.59f}, 0.02f))
      .fill({0.9f, 0.2f, 0.1f, 1}, circle({0.59f, 0.59f}, 0.02f))
      .fill({0.8f, 0.82f, 0.86f, 1}, box({0.3f, 0.3f}, {0.34f, 0.7f}))
      .take();
}

Image2D lumika() {
  const Color hair{0.12f, 0.08f, 0.1f, 1};
  // Hair is painted on both sides of the face: the first two shapes lie behind it, and the later
  // ellipse, from y 0.66 to 0.86, covers the top of the face, which ends at 0.77.
  return Painter()
      .fill(hair, box({0.18f, 0.1f}, {0.82f, 0.56f}))
      .fill(hair, ellipse({0.5f, 0.56f}, {0.32f, 0.36f}))
      .fill({0.85f, 0.85f, 0.88f, 1}, polygon({{0.5f, 0.3f}, {0.2f, 0.0f}, {0.8f, 0.0f}}))
      .fill({0.96f, 0.9f, 0.88f, 1}, ellipse({0.5f, 0.54f}, {0.19f, 0.23f}))
      .fill(hair, ellipse({0.5f, 0.76f}, {0.23f, 0.1f}))
      .fill(kBlood, circle({0.42f, 0.55f}, 0.035f))
      .fill(kBlood, circle({0.58f, 0.55f}, 0.035f))
      .fill(kBlood, stroke({0.47f, 0.42f}, {0.53f, 0.42f}, 0.01f))
      .fill({0.9f, 0.15f, 0.35f, 1}, polygon({{0.66f, 0.84f}, {0.78f, 0.92f}, {0.78f, 0.76f}}))
      .take();
}

Image2D item() {
  const Color gold{0.9f, 0.74f, 0.25f, 1};
  // minus leaves the hole unpainted, so it stays see-through. The bar starts at x = 0.44, inside
  // the ring's outer edge at 0.47, so the two join.
  return Painter()
      .fill(gold, minus(circle({0.3f, 0.62f}, 0.17f), circle({0.3f, 0.62f}, 0.08f)))
      .fill(gold, box({0.44f, 0.58f}, {0.88f, 0.66f}))
      .fill(gold, box({0.7f, 0.46f}, {0.76f, 0.58f}))
      .fill(gold, box({0.81f, 0.48f}, {0.87f, 0.58f}))
      .fill({1, 0.95f, 0.7f, 1}, box({0.46f, 0.63f}, {0.86f, 0.65f}))
      .take();
}

Image2D survivor() {
  const Color cloth{0.55f, 0.75f, 0.95f, 1};
  // The ellipse alone would reach y = 0; the extra test cuts it flat at 0.06.
  return Painter()
      .fill(cloth, [](Vec2 p) { return p.y >= 0.06f && ellipse({0.5f, 0.3f}, {0.28f, 0.3f})(p); })
      .fill(cloth, circle({0.5f, 0.72f}, 0.14f))
      .fill({0.2f, 0.3f, 0.45f, 1}, stroke({0.5f, 0.5f}, {0.5f, 0.1f}, 0.012f))
      .take();
}

Image2D bomb() {
  // The stroke is painted first so that the box added later hides its lower end at (0.6, 0.62).
  return Painter()
      .fill({0.45f, 0.32f, 0.18f, 1}, stroke({0.6f, 0.62f}, {0.74f, 0.8f}, 0.025f))
      .fill({0.15f, 0.15f, 0.17f, 1}, circle({0.45f, 0.4f}, 0.32f))
      .fill({0.3f, 0.3f, 0.33f, 1}, box({0.52f, 0.6f}, {0.66f, 0.7f}))
      .fill({0.55f, 0.55f, 0.6f, 1}, ellipse({0.34f, 0.52f}, {0.07f, 0.05f}))
      .fill({1, 0.5f, 0.1f, 1}, circle({0.77f, 0.84f}, 0.08f))
      .fill({1, 0.92f, 0.3f, 1}, circle({0.77f, 0.84f}, 0.04f))
      .take();
}

Image2D skill() {
  // The overlap of two circles of radius 0.48, centred at y 0.15 and 0.85, is a lens from y 0.37
  // to 0.63 at its middle. Its half height of 0.13 is less than the 0.16 radius of the purple
  // circle, which is why that fill tests almond as well.
  const Shape almond = [](Vec2 p) {
    return glm::length(p - Vec2(0.5f, 0.15f)) <= 0.48f && glm::length(p - Vec2(0.5f, 0.85f)) <= 0.48f;
  };
  return Painter()
      .fill({0.92f, 0.9f, 0.95f, 1}, almond)
      .fill({0.55f, 0.2f, 0.8f, 1}, [almond](Vec2 p) { return almond(p) && circle({0.5f, 0.5f}, 0.16f)(p); })
      .fill(kBlack, circle({0.5f, 0.5f}, 0.07f))
      .fill(kWhite, circle({0.45f, 0.55f}, 0.025f))
      .take();
}

Image2D map() {
  const Color ink{0.4f, 0.28f, 0.15f, 1};
  // The first three ink strokes share end points and so read as one bent line; the two red ones
  // cross at (0.71, 0.5).
  return Painter()
      .fill({0.86f, 0.78f, 0.58f, 1}, box({0.1f, 0.15f}, {0.9f, 0.85f}))
      .fill(ink, stroke({0.2f, 0.3f}, {0.45f, 0.3f}, 0.015f))
      .fill(ink, stroke({0.45f, 0.3f}, {0.45f, 0.7f}, 0.015f))
      .fill(ink, stroke({0.45f, 0.7f}, {0.8f, 0.7f}, 0.015f))
      .fill(ink, stroke({0.62f, 0.3f}, {0.8f, 0.3f}, 0.015f))
      .fill(kBlood, stroke({0.66f, 0.44f}, {0.76f, 0.56f}, 0.02f))
      .fill(kBlood, stroke({0.66f, 0.56f}, {0.76f, 0.44f}, 0.02f))
      .take();
}

Image2D disc() { return Painter().fill(kWhite, circle({0.5f, 0.5f}, 0.5f)).take(); }
// The band is 0.06 wide, a little under 4 of the 64 pixels, and the middle stays unpainted.
Image2D ring() { return Painter().fill(kWhite, minus(circle({0.5f, 0.5f}, 0.5f), circle({0.5f, 0.5f}, 0.44f))).take(); }
Image2D arrow() { return Painter().fill(kWhite, polygon({{0.2f, 0.68f}, {0.8f, 0.68f}, {0.5f, 0.3f}})).take(); }
Image2D check() {
  return Painter()
      .fill(kWhite, stroke({0.2f, 0.5f}, {0.42f, 0.26f}, 0.08f))
      .fill(kWhite, stroke({0.42f, 0.26f}, {0.82f, 0.76f}, 0.08f))
      .take();
}

using Make = Image2D (*)();
// The transparent std::less<> lets find take a string_view without building a string. A new
// picture needs its entry here to be found and listed.
const std::map<std::string, Make, std::less<>>& makers() {
  static const std::map<std::string, Make, std::less<>> m = {
      {"heart", heart}, {"zombie", zombie}, {"knight", knight}, {"lumika", lumika}, {"item", item},
      {"survivor", survivor}, {"bomb", bomb}, {"skill", skill}, {"map", map},
      {"disc", disc}, {"ring", ring}, {"arrow", arrow}, {"check", check}};
  return m;
}

}  // namespace

const Image2D* find_picture(std::string_view name) {
  // Painted on first use; map nodes stay put, so the pointers handed out stay valid.
  static std::map<std::string, Image2D, std::less<>> painted;
  if (auto it = painted.find(name); it != painted.end()) return &it->second;
  auto maker = makers().find(name);
  // An unknown name is not stored, so the cache holds only real pictures.
  if (maker == makers().end()) return nullptr;
  return &painted.emplace(std::string(name), maker->second()).first->second;
}

// Names come out in alphabetical order, the order of the map's keys.
std::vector<std::string> picture_names() {
  std::vector<std::string> out;
  for (const auto& [name, make] : makers()) out.push_back(name);
  return out;
}

}  // namespace platform
