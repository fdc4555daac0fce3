#pragma once
#include "platform/render/mesh_data.h"

namespace platform {

/// Builds a MeshData from transformed primitives, part by part.
class MeshBuilder {
 public:
  /// Starts a new part; what follows turns about pivot with that part.
  MeshBuilder& part(BodyPart p, Vec3 pivot = Vec3(0));
  /// The unit cube (-0.5..0.5) placed by a matrix; each face has its own 0..1 texture square.
  MeshBuilder& box(const Mat4& placement, Vec3 color = Vec3(1));
  /// An axis-aligned box from its centre and size.
  MeshBuilder& box(Vec3 center, Vec3 size, Vec3 color = Vec3(1));
  /// A sphere (an ellipsoid when size differs per axis) from its centre and diameters.
  MeshBuilder& sphere(Vec3 center, Vec3 size, Vec3 color = Vec3(1), int segments = 10);
  /// A cylinder along y from its base centre, radius and height.
  MeshBuilder& cylinder(Vec3 base, float radius, float height, Vec3 color = Vec3(1), int segments = 12);
  /// Finishes the mesh.
  MeshData build(bool world_tiling = false);

 private:
  void add_vertex(const Mat4& m, const glm::mat3& nm, Vec3 p, Vec3 n, Vec2 uv, Vec3 color);
  void close_part();
  MeshData mesh_;
  MeshPart current_;
};

/// A placement matrix: translate, then rotate by Euler degrees, then scale.
Mat4 place(Vec3 position, Vec3 size, Vec3 euler_degrees = Vec3(0));

}  // namespace platform
