#pragma once
// Triangle meshes built in code, with the parts an Animator poses.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/pose.h"

namespace platform {

/// One vertex: position, normal, texture coordinate and a colour multiplied into the material's.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec3 color;
};

/// A run of indices that turns together about a pivot.
struct MeshPart {
  BodyPart part = BodyPart::Whole;
  Vec3 pivot{0};
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
};

/// A finished mesh.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshPart> parts;
  /// Texture coordinates count in units of the object's scale (boxes: tiles stay square when stretched).
  bool world_tiling = false;
  /// Centre and radius of a sphere around every vertex, in mesh space.
  Vec3 bounds_center{0};
  float bounds_radius = 0;
};

}  // namespace platform
