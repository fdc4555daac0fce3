#include "player/mansion_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/localized.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/level/floor_plan.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets.h"

namespace game {

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

// The legend as the map shows it; markers and the start are plain floor, so the map gives nothing away.
Rgba colour_of(char c) {
  switch (c) {
    case ' ': return {0, 0, 0, 0};
    case '%': return {112, 110, 116, 255};
    case '#': return {172, 156, 130, 255};
    case 'D': return {224, 150, 48, 255};
    case '^': case 'v': case '<': case '>': return {84, 124, 206, 255};
    case '_': return {40, 58, 108, 255};
    case 'x': return {64, 204, 96, 255};
    case 'B': case 'T': case 'S': case 'W': return {66, 52, 40, 255};
    case ',': return {78, 28, 30, 255};
    default: return {50, 40, 32, 255};
  }
}
constexpr Rgba kPlayerMark{255, 226, 90, 255};

std::string storey_name(int n) { return std::to_string(n + 1) + localized("階", "F"); }

}  // namespace

void MansionMap::declare(platform::ClassBuilder<MansionMap>& c) { c.op("otherStorey", &MansionMap::otherStorey); }

void MansionMap::start() {
  const auto plans = scene().all_of<platform::FloorPlan>();
  plan = plans.empty() ? nullptr : plans.front();
  player = find_with_tag("Player");
  image = object().get<platform::Image>();
  if (platform::Object* t = find("map_title")) title = t->get<platform::Text>();
  if (platform::Object* b = find("bt_map_storey"))
    if (platform::Object* t = b->find_child("Text")) button_text = t->get<platform::Text>();
  if (!plan) return;
  for (const platform::PlanGrid& g : plan->storeys()) {
    columns = std::max(columns, g.columns());
    rows = std::max(rows, g.rows());
  }
  picture = std::make_shared<platform::Image2D>(platform::make_image(columns * kCellPixels, rows * kCellPixels));
  if (image) image->drawn = picture;
  // The scene gives the largest box; the map keeps the plans' shape inside it.
  if (auto* rt = object().get<platform::RectTransform>(); rt && columns > 0 && rows > 0) {
    const float k = std::min(rt->size_delta.x / static_cast<float>(columns), rt->size_delta.y / static_cast<float>(rows));
    rt->size_delta = {k * static_cast<float>(columns), k * static_cast<float>(rows)};
  }
}

int MansionMap::playerStorey() const {
  if (!plan || !player || plan->storeys().empty()) return 0;
  const int n = static_cast<int>(std::lround(player->transform().position().y / plan->storey_height));
  return std::clamp(n, 0, static_cast<int>(plan->storeys().size()) - 1);
}

void MansionMap::update() {
  // The update runs only while the panel is open: a gap in frames means it has just opened.
  if (time().frame != last_frame + 1) shown = playerStorey();
  last_frame = time().frame;
  draw();
}

void MansionMap::otherStorey() {
  if (plan && !plan->storeys().empty()) shown = (shown + 1) % static_cast<int>(plan->storeys().size());
  draw();
}

// The world is mirrored against the plan files (facing north, the right hand points to -x):
// the map flips east and west so that it reads the way the player sees the rooms.
platform::Vec2 MansionMap::pixelOf(platform::Vec3 world) const {
  const float cell = plan ? plan->cell_size : 1;
  return {(static_cast<float>(columns) - world.x / cell) * kCellPixels, world.z / cell * kCellPixels};
}

void MansionMap::draw() {
  if (!plan || !picture || plan->storeys().empty()) return;
  const platform::PlanGrid& g = plan->storeys()[static_cast<std::size_t>(shown)];
  const int w = picture->width, h = picture->height;
  auto put = [&](int x, int y, Rgba c) {  // y from the top; the picture's rows run bottom to top
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const Rgba colour = colour_of(g.at(c, r));
      const int x0 = (columns - 1 - c) * kCellPixels, y0 = r * kCellPixels;
      for (int y = 0; y < kCellPixels; ++y)
        for (int x = 0; x < kCellPixels; ++x) put(x0 + x, y0 + y, colour);
    }
  if (player && shown == playerStorey()) {
    // A triangle at the player's place pointing the way they face.
    const platform::Vec2 at = pixelOf(player->transform().position());
    const platform::Vec3 f = player->transform().forward();
    platform::Vec2 dir(-f.x, f.z);
    dir = glm::length(dir) > 1e-4f ? glm::normalize(dir) : platform::Vec2(0, -1);
    const platform::Vec2 side(-dir.y, dir.x);
    const platform::Vec2 tip = at + dir * 9.0f, left = at - dir * 5.0f + side * 6.0f, right = at - dir * 5.0f - side * 6.0f;
    const auto edge = [](platform::Vec2 a, platform::Vec2 b, platform::Vec2 p) {
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    for (int y = static_cast<int>(at.y) - 10; y <= static_cast<int>(at.y) + 10; ++y)
      for (int x = static_cast<int>(at.x) - 10; x <= static_cast<int>(at.x) + 10; ++x) {
        const platform::Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float e0 = edge(tip, left, p), e1 = edge(left, right, p), e2 = edge(right, tip, p);
        if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) put(x, y, kPlayerMark);
      }
  }
  ++picture->revision;
  const int next = (shown + 1) % static_cast<int>(plan->storeys().size());
  if (title) title->set_text(localized("マップ ", "MAP ") + storey_name(shown));
  if (button_text) button_text->set_text(localized("", "See ") + storey_name(next) + localized("を見る", ""));
}

}  // namespace game
