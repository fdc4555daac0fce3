#include "platform/nav/nav_geometry.h"

#include <array>
#include <limits>

namespace platform {

namespace {
// Corner indices (bit 0: +x, bit 1: +y, bit 2: +z) of the box's six faces, two triangles each.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
}  // namespace

void NavGeometry::add_box(const Mat4& world, Vec3 center, Vec3 size) {
  const int base = vertex_count();
  Vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    const Vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    corners[i] = Vec3(world * Vec4(center + sign * size, 1));
    vertices_.insert(vertices_.end(), {corners[i].x, corners[i].y, corners[i].z});
  }
  const Vec3 middle = Vec3(world * Vec4(center, 1));
  for (const auto& f : kFaces) {
    for (const auto& tri : {std::array{f[0], f[1], f[2]}, std::array{f[0], f[2], f[3]}}) {
      // Recast takes walkability from the normal's direction, so wind each triangle
      // outward whatever the transform did (mirroring scales flip it).
      const Vec3 a = corners[tri[0]], b = corners[tri[1]], c = corners[tri[2]];
      const bool outward = glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - middle) >= 0;
      triangles_.insert(triangles_.end(), {base + tri[0], base + (outward ? tri[1] : tri[2]), base + (outward ? tri[2] : tri[1])});
    }
  }
}

NavBounds NavGeometry::bounds(const Mat4& world, Vec3 center, Vec3 size) {
  NavBounds b{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < 8; ++i) {
    const Vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    const Vec3 corner(world * Vec4(center + sign * size, 1));
    b.lo = glm::min(b.lo, corner);
    b.hi = glm::max(b.hi, corner);
  }
  return b;
}

}  // namespace platform
