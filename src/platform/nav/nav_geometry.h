#pragma once
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// An axis-aligned box in world space.
struct NavBounds {
  Vec3 lo{0}, hi{0};
};

/// World-space triangles of the solids a navigation mesh is baked from, and the doorways marked on them.
class NavGeometry {
 public:
  /// Adds a box given by its centre and full size in a space mapped to the world by `world`.
  void add_box(const Mat4& world, Vec3 center, Vec3 size);
  /// Marks a doorway's passage, a box as add_box takes it: its floor becomes polygons of its own.
  void add_doorway(const Mat4& world, Vec3 center, Vec3 size) { doorways_.push_back(bounds(world, center, size)); }
  const std::vector<NavBounds>& doorways() const { return doorways_; }
  /// The world bounds of a box as add_box takes it.
  static NavBounds bounds(const Mat4& world, Vec3 center, Vec3 size);
  /// x, y, z of every vertex.
  const std::vector<float>& vertices() const { return vertices_; }
  /// Three vertex indices per triangle, wound so that normals face out of their solid.
  const std::vector<int>& triangles() const { return triangles_; }
  int vertex_count() const { return static_cast<int>(vertices_.size() / 3); }
  int triangle_count() const { return static_cast<int>(triangles_.size() / 3); }

 private:
  std::vector<float> vertices_;
  std::vector<int> triangles_;
  std::vector<NavBounds> doorways_;
};

}  // namespace platform
