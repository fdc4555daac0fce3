/*
 * Appends primitives to one growing mesh: each shape adds its own vertices, then triangle indices
 * offset by the vertex count at its start, so shapes never share vertices. Parts are ranges of the
 * index list, so a part holds the shapes added between its own call and the next one. Call build
 * last: it closes the open range, measures the bounds and moves the mesh out of the builder.
 */
#include "platform/render/mesh_builder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

// The rightmost matrix acts first, so the size runs along the shape's own axes before it is
// turned. A size of {0.2, 0.08, 0.1} turned 90 degrees about y ends up 0.1 wide in x and 0.2 deep
// in z.
Mat4 place(Vec3 position, Vec3 size, Vec3 euler_degrees) {
  return glm::translate(Mat4(1), position) * glm::mat4_cast(quat_from_euler(euler_degrees)) *
         glm::scale(Mat4(1), size);
}

MeshBuilder& MeshBuilder::part(BodyPart p, Vec3 pivot) {
  // Must run before current_ is overwritten, or the range of the part being left would be lost.
  close_part();
  current_ = {p, pivot, static_cast<std::uint32_t>(mesh_.indices.size()), 0};
  return *this;
}

void MeshBuilder::close_part() {
  current_.index_count = static_cast<std::uint32_t>(mesh_.indices.size()) - current_.first_index;
  // An empty range is dropped, so calling part() before any shape leaves no stray entry. Shapes
  // added before the first part() fall under the default part, Whole with its pivot at the origin.
  if (current_.index_count > 0) mesh_.parts.push_back(current_);
  current_.first_index = static_cast<std::uint32_t>(mesh_.indices.size());
}

void MeshBuilder::add_vertex(const Mat4& m, const glm::mat3& nm, Vec3 p, Vec3 n, Vec2 uv, Vec3 color) {
  // Positions take w = 1 so that the translation reaches them. Normals use the 3x3 matrix, which
  // has none, and are brought back to length 1 because scaling changes it.
  mesh_.vertices.push_back({Vec3(m * Vec4(p, 1)), glm::normalize(nm * n), uv, color});
}

MeshBuilder& MeshBuilder::box(const Mat4& m, Vec3 color) {
  // The inverse transpose keeps normals perpendicular to their faces when the size differs per
  // axis. It needs an invertible matrix, so no axis may have size 0.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  // Each face: its normal and the two axes its texture square runs along.
  const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                            {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  for (const auto& f : faces) {
    // Taken anew for each face, since corners are not shared: three faces meet there with
    // different normals. A box therefore adds 24 vertices and 36 indices.
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    const Vec3 n = f[0], u = f[1], v = f[2];
    for (int k = 0; k < 4; ++k) {
      // Corners 0 to 3 run round the square: (-,-), (+,-), (+,+), (-,+). Adding 0.5 turns them
      // into the texture corners (0,0), (1,0), (1,1), (0,1).
      const float su = (k == 1 || k == 2) ? 0.5f : -0.5f;
      const float sv = (k >= 2) ? 0.5f : -0.5f;
      add_vertex(m, nm, n * 0.5f + u * su + v * sv, n, {su + 0.5f, sv + 0.5f}, color);
    }
    // Counter-clockwise on screen when seen from outside in our left-handed view: GL's default front face.
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh_.indices.push_back(base + i);
  }
  return *this;
}

MeshBuilder& MeshBuilder::box(Vec3 center, Vec3 size, Vec3 color) { return box(place(center, size), color); }

MeshBuilder& MeshBuilder::sphere(Vec3 center, Vec3 size, Vec3 color, int segments) {
  // The points below lie on a sphere of radius 1, so the diameters are halved: a size of 0.4 gives
  // a radius of 0.2.
  const Mat4 m = glm::translate(Mat4(1), center) * glm::scale(Mat4(1), size * 0.5f);
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  const int rings = segments / 2 + 1;
  const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (int r = 0; r <= rings; ++r) {
    const float phi = glm::pi<float>() * float(r) / float(rings);
    // The last column repeats the first one's positions with u = 1 instead of 0; without it the
    // texture would run backwards across the closing strip.
    for (int s = 0; s <= segments; ++s) {
      const float theta = glm::two_pi<float>() * float(s) / float(segments);
      const float ring = (r == 0 || r == rings) ? 0.0f : std::sin(phi);  // exact poles: no sliver triangles
      const Vec3 n{ring * std::sin(theta), std::cos(phi), ring * std::cos(theta)};
      add_vertex(m, nm, n, n, {float(s) / float(segments), float(r) / float(rings)}, color);
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // Here a and b are the same column on neighbouring rows. With 10 segments a row has 11
      // vertices, so the first quad joins base, base + 1, base + 11 and base + 12.
      const std::uint32_t a = base + r * row + s, b = a + row;
      for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) mesh_.indices.push_back(i);
    }
  return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vec3 base_center, float radius, float height, Vec3 color, int segments) {
  const Mat4 m = glm::translate(Mat4(1), base_center);
  // The matrix only translates, so normals need no correction.
  const glm::mat3 nm(1);
  const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
  for (int s = 0; s <= segments; ++s) {
    const float theta = glm::two_pi<float>() * float(s) / float(segments);
    const Vec3 n{std::sin(theta), 0, std::cos(theta)};
    add_vertex(m, nm, n * radius, n, {float(s) / float(segments), 0}, color);
    add_vertex(m, nm, n * radius + Vec3(0, height, 0), n, {float(s) / float(segments), 1}, color);
  }
  for (int s = 0; s < segments; ++s) {
    // The side's vertices alternate bottom and top, so a and a + 1 are one upright edge, and a + 2
    // and a + 3 the next.
    const std::uint32_t a = base + 2 * s;
    for (std::uint32_t i : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) mesh_.indices.push_back(i);
  }
  // Caps: fans around a centre vertex.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap ? height : 0;
    const Vec3 n{0, cap ? 1.0f : -1.0f, 0};
    // Caps get their own rim vertices because their normals point along y while the side's point
    // outward.
    const auto centre = static_cast<std::uint32_t>(mesh_.vertices.size());
    add_vertex(m, nm, {0, y, 0}, n, {0.5f, 0.5f}, color);
    for (int s = 0; s <= segments; ++s) {
      const float theta = glm::two_pi<float>() * float(s) / float(segments);
      add_vertex(m, nm, {std::sin(theta) * radius, y, std::cos(theta) * radius}, n,
                 {0.5f + 0.5f * std::sin(theta), 0.5f + 0.5f * std::cos(theta)}, color);
    }
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = centre + 1 + s;
      // Seen from above both rims run the same way round, so the two caps need opposite index
      // orders to face outward.
      if (cap)
        for (std::uint32_t i : {centre, a + 1, a}) mesh_.indices.push_back(i);
      else
        for (std::uint32_t i : {centre, a, a + 1}) mesh_.indices.push_back(i);
    }
  }
  return *this;
}

MeshData MeshBuilder::build(bool world_tiling) {
  close_part();
  mesh_.world_tiling = world_tiling;
  // Starts inside out so that the first vertex replaces both corners; coordinates must stay within
  // ±1e9.
  Vec3 lo(1e9f), hi(-1e9f);
  for (const auto& v : mesh_.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  mesh_.bounds_center = (lo + hi) * 0.5f;
  // Half the box's diagonal reaches its corners, and so every vertex: about 0.87 for the unit
  // cube.
  mesh_.bounds_radius = glm::length(hi - lo) * 0.5f;
  return std::move(mesh_);
}

}  // namespace platform
