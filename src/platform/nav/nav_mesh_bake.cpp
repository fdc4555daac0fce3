#include "platform/nav/nav_mesh_bake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_settings.h"

namespace platform {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Every walkable polygon carries this flag; the query filter's default includes it.

// Milliseconds since the last call.
class StageClock {
 public:
  double lap() {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
  }

 private:
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Beyond this a bake takes gigabytes and minutes: about 400 m square at the default cell size.
constexpr long long kMostColumns = 2048LL * 2048;

rcConfig make_config(const NavGeometry& geometry, const NavBakeSettings& s) {
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof cfg);  // rcConfig has no defaults
  cfg.cs = s.cell_size;
  cfg.ch = s.cell_size * 0.5f;
  // Recast takes the walker's measures in voxels.
  cfg.walkableSlopeAngle = s.max_slope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agent_height / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.max_climb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(geometry.vertices().data(), geometry.vertex_count(), cfg.bmin, cfg.bmax);
  // The voxel grid is fixed in the world, offset by half a voxel: faces at
  // whole multiples of the voxel size sit in the middle of a voxel, never on a
  // border where rounding decides which side they fall. Floors so placed get a
  // mesh surface exactly half a voxel up; walls so placed stand half a voxel thicker.
  const float size[3] = {cfg.cs, cfg.ch, cfg.cs};
  for (int i = 0; i < 3; ++i) {
    cfg.bmin[i] = std::floor(cfg.bmin[i] / size[i]) * size[i] - 0.5f * size[i];
    cfg.bmax[i] += size[i];
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

}  // namespace

BakedNavMesh bake_nav_mesh(const NavGeometry& geometry, const NavBakeSettings& settings, std::string& error) {
  BakedNavMesh out;
  const rcConfig cfg = make_config(geometry, settings);
  out.floor_offset = 0.5f * cfg.ch;
  rcContext ctx(false);
  StageClock clock;
  if (static_cast<long long>(cfg.width) * cfg.height > kMostColumns) {
    error = "navigation bake: the level is too large for one tile (" + std::to_string(cfg.width) + " x " +
            std::to_string(cfg.height) + " voxel columns)";
    return out;
  }

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "navigation bake: the level is too large for one heightfield";
    return out;
  }
  std::vector<unsigned char> areas(geometry.triangle_count(), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices().data(), geometry.vertex_count(),
                          geometry.triangles().data(), geometry.triangle_count(), areas.data());
  if (!rcRasterizeTriangles(&ctx, geometry.vertices().data(), geometry.vertex_count(), geometry.triangles().data(),
                            areas.data(), geometry.triangle_count(), *solid, cfg.walkableClimb)) {
    error = "navigation bake: rasterizing the level failed";
    return out;
  }
  out.times.rasterize = clock.lap();

  // No ledge filter: it marks stair steps as ledges. Drops are still kept
  // clear, because erosion treats every unconnected neighbour as a border.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) {
    error = "navigation bake: building the walkable spans failed";
    return out;
  }
  solid.reset();
  for (const NavBounds& d : geometry.doorways()) rcMarkBoxArea(&ctx, &d.lo.x, &d.hi.x, kDoorwayArea, *compact);
  out.times.filter = clock.lap();

  // Monotone partitioning: watershed regions are far slower on large open floors.
  if (!rcBuildRegionsMonotone(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "navigation bake: partitioning the walkable area failed";
    return out;
  }
  out.times.regions = clock.lap();

  ContourSet contours(rcAllocContourSet());
  PolyMesh polys(rcAllocPolyMesh());
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!contours || !polys || !detail ||
      !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) ||
      !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    error = "navigation bake: building the mesh polygons failed";
    return out;
  }
  out.times.polygons = clock.lap();
  if (polys->npolys == 0) return out;  // nothing walkable: no mesh, and no error either
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkableFlag;

  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof params);  // no defaults here either
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the walker's measures in world units.
  params.walkableHeight = settings.agent_height;
  params.walkableRadius = settings.agent_radius;
  params.walkableClimb = settings.max_climb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "navigation bake: the mesh has too many vertices for one tile (raise cell_size)";
    return out;
  }
  out.tile.assign(data, data + size);
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    out.tile.clear();
    error = "navigation bake: Detour refused the mesh";
    return out;
  }
  out.times.detour = clock.lap();
  out.mesh = std::move(mesh);
  return out;
}

}  // namespace platform
