#include "platform/render/texture_library.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/core/math.h"

namespace platform {

namespace {

constexpr int kSize = 64;

// A repeatable hash noise in 0..1: the same picture in every run.
float hash(int x, int y, int seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth noise that tiles over the texture: cells of `cell` pixels.
float smooth_noise(int x, int y, int cell, int seed) {
  const int n = kSize / cell;
  const float fx = float(x) / cell, fy = float(y) / cell;
  const int x0 = int(fx), y0 = int(fy);
  const float tx = fx - x0, ty = fy - y0;
  auto at = [&](int cx, int cy) { return hash(cx % n, cy % n, seed); };
  const float a = glm::mix(at(x0, y0), at(x0 + 1, y0), tx), b = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return glm::mix(a, b, ty);
}

using Painter = Vec3 (*)(int x, int y);

Vec3 wood(int x, int y) {
  // Floor planks 16 px wide running along v, with staggered ends and grain.
  const int plank = x / 16;
  const int offset = (plank * 23) % kSize;
  const bool seam = x % 16 == 0 || (y + offset) % kSize == 0;
  const float grain = 0.75f + 0.25f * std::sin(float(x) * 1.7f + smooth_noise(x, y, 8, plank) * 6.0f);
  const float tone = 0.8f + 0.2f * hash(plank, 0, 7);
  const Vec3 c = Vec3(0.45f, 0.28f, 0.15f) * grain * tone;
  return seam ? c * 0.35f : c;
}

Vec3 wallpaper(int x, int y) {
  // Faded damask: dark red stripes with a diamond motif, stained by damp.
  const int mx = (x + 8) % 16 - 8, my = (y % 32) - 16;
  const bool motif = std::abs(mx) * 2 + std::abs(my) < 12 && std::abs(mx) * 2 + std::abs(my) > 7;
  const bool stripe = x % 16 == 0;
  Vec3 c = motif ? Vec3(0.55f, 0.38f, 0.25f) : Vec3(0.38f, 0.08f, 0.1f);
  if (stripe) c = Vec3(0.5f, 0.35f, 0.22f);
  const float damp = 0.7f + 0.3f * smooth_noise(x, y, 16, 3);
  return c * damp;
}

Vec3 stone(int x, int y) {
  // Blocks of 32 x 16 px laid in courses, grey with speckle.
  const int row = y / 16;
  const int bx = (x + (row % 2) * 16) % 32;
  const bool mortar = y % 16 == 0 || bx == 0;
  const float speck = 0.8f + 0.2f * hash(x, y, 11);
  const float block = 0.85f + 0.15f * hash((x + (row % 2) * 16) / 32, row, 5);
  return mortar ? Vec3(0.12f) : Vec3(0.42f, 0.41f, 0.4f) * speck * block;
}

Vec3 metal(int x, int y) {
  // Brushed steel plate with a rivet at each corner.
  const int rx = x % 32 - 4, ry = y % 32 - 4;
  const bool rivet = rx * rx + ry * ry < 5;
  const float brush = 0.85f + 0.15f * hash(0, y, 2) * (0.6f + 0.4f * hash(x / 8, y, 9));
  return rivet ? Vec3(0.75f) : Vec3(0.5f, 0.52f, 0.55f) * brush;
}

Vec3 carpet(int x, int y) {
  // A deep red runner with a gold border along its long edges.
  const bool border = x < 4 || x >= kSize - 4;
  const bool line = x == 6 || x == kSize - 7;
  const float pile = 0.85f + 0.15f * hash(x, y, 4);
  if (border || line) return Vec3(0.55f, 0.42f, 0.15f) * pile;
  const bool pattern = ((x / 8) + (y / 8)) % 2 == 0 && (x % 8 == 4 || y % 8 == 4);
  return (pattern ? Vec3(0.32f, 0.05f, 0.06f) : Vec3(0.42f, 0.06f, 0.07f)) * pile;
}

Vec3 plaster(int x, int y) {
  // Old ceiling plaster: off-white, cracked and water-stained.
  const float stain = smooth_noise(x, y, 16, 8);
  const bool crack = std::abs(int(float(x) + 6.0f * std::sin(float(y) * 0.2f)) - 40) < 1 && y > 10;
  const Vec3 c = glm::mix(Vec3(0.72f, 0.7f, 0.64f), Vec3(0.45f, 0.4f, 0.3f), stain * stain);
  return crack ? c * 0.4f : c * (0.92f + 0.08f * hash(x, y, 1));
}

Vec3 tile(int x, int y) {
  // Black and white chequered tiles with grimy grout.
  const bool grout = x % 16 == 0 || y % 16 == 0;
  const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
  const float dirt = 0.85f + 0.15f * smooth_noise(x, y, 8, 6);
  if (grout) return Vec3(0.2f, 0.19f, 0.16f);
  return (dark ? Vec3(0.1f) : Vec3(0.78f, 0.76f, 0.7f)) * dirt;
}

Vec3 brick(int x, int y) {
  const int row = y / 8;
  const int bx = (x + (row % 2) * 8) % 16;
  const bool mortar = y % 8 == 0 || bx == 0;
  const float tone = 0.75f + 0.25f * hash((x + (row % 2) * 8) / 16, row, 12);
  return mortar ? Vec3(0.3f, 0.28f, 0.25f) : Vec3(0.45f, 0.18f, 0.12f) * tone;
}

Vec3 fabric(int x, int y) {
  // Woven cloth for curtains and upholstery: a fine crossed weave.
  const float weave = ((x + y) % 4 < 2) ? 1.0f : 0.82f;
  return Vec3(0.6f) * weave * (0.9f + 0.1f * hash(x, y, 13));
}

const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> table = {
      {"wood", wood},   {"wallpaper", wallpaper}, {"stone", stone}, {"metal", metal}, {"carpet", carpet},
      {"plaster", plaster}, {"tile", tile},       {"brick", brick}, {"fabric", fabric}};
  return table;
}

TextureData paint(Painter p) {
  TextureData t{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Vec3 c = glm::clamp(p(x, y), Vec3(0), Vec3(1));
      std::uint8_t* px = &t.rgba[(y * kSize + x) * 4];
      px[0] = std::uint8_t(c.r * 255 + 0.5f);
      px[1] = std::uint8_t(c.g * 255 + 0.5f);
      px[2] = std::uint8_t(c.b * 255 + 0.5f);
      px[3] = 255;
    }
  return t;
}

}  // namespace

const TextureData* find_texture(const std::string& name) {
  static std::map<std::string, std::unique_ptr<TextureData>> painted;
  auto it = painted.find(name);
  if (it != painted.end()) return it->second.get();
  auto p = painters().find(name);
  if (p == painters().end()) return nullptr;
  return painted.emplace(name, std::make_unique<TextureData>(paint(p->second))).first->second.get();
}

std::vector<std::string> texture_names() {
  std::vector<std::string> out;
  for (const auto& [name, p] : painters()) out.push_back(name);
  return out;
}

}  // namespace platform
