#pragma once
// The Recast pipeline: static solids in, a single-tile Detour navigation mesh out.
#include <memory>
#include <string>
#include <vector>

class dtNavMesh;

namespace platform {

class NavGeometry;
struct NavBakeSettings;

/// Polygon flags: every polygon is walkable; a doorway's while its door is closed is also closed.
inline constexpr unsigned short kWalkableFlag = 1;
inline constexpr unsigned short kClosedDoorFlag = 2;
/// The area of doorway polygons; the rest of the floor keeps Recast's walkable area.
inline constexpr unsigned char kDoorwayArea = 1;

/// Frees a Detour mesh with Detour's own allocator.
struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

/// Milliseconds spent in each stage of the last bake.
struct NavBakeTimes {
  double rasterize = 0;  ///< Marking walkable triangles and voxelizing them.
  double filter = 0;     ///< Span filters, compaction and erosion by the agent radius.
  double regions = 0;    ///< Monotone region partitioning.
  double polygons = 0;   ///< Contours, polygons and the detail mesh.
  double detour = 0;     ///< Packing the Detour tile.
};

/// A baked mesh and how far its surface sits above the true floor.
struct BakedNavMesh {
  NavMeshPtr mesh;          ///< Null when the bake failed.
  std::vector<unsigned char> tile;  ///< The Detour tile as baked; the mesh writes its links into a copy of its own.
  float floor_offset = 0;   ///< Mesh height minus floor height on voxel-aligned floors.
  NavBakeTimes times;
};

/// Bakes geometry into a navigation mesh; on failure the mesh is null and error says why.
BakedNavMesh bake_nav_mesh(const NavGeometry& geometry, const NavBakeSettings& settings, std::string& error);

}  // namespace platform
