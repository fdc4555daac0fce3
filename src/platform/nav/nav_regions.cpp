#include "platform/nav/nav_regions.h"

#include <DetourNavMeshQuery.h>

namespace platform {

namespace {
// Detour's own test, which its library keeps inline and does not export.
bool passes(const dtQueryFilter& filter, const dtPoly& poly) {
  return (poly.flags & filter.getIncludeFlags()) != 0 && (poly.flags & filter.getExcludeFlags()) == 0;
}
}  // namespace

int NavRegions::index(const dtNavMesh& mesh, dtPolyRef poly) const {
  unsigned salt = 0, tile = 0, i = 0;
  mesh.decodePolyId(poly, salt, tile, i);
  return first_[tile] + static_cast<int>(i);
}

int NavRegions::region(const dtNavMesh& mesh, const dtQueryFilter& filter, dtPolyRef poly) {
  if (!labelled_) label(mesh, filter);
  const dtMeshTile* tile = nullptr;
  const dtPoly* p = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(poly, &tile, &p))) return 0;
  return region_[index(mesh, poly)];
}

void NavRegions::label(const dtNavMesh& mesh, const dtQueryFilter& filter) {
  first_.assign(mesh.getMaxTiles(), 0);
  int count = 0;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    first_[t] = count;
    if (const dtMeshTile* tile = mesh.getTile(t); tile->header) count += tile->header->polyCount;
  }
  region_.assign(count, -1);
  sizes_.assign(1, 0);
  // Detour's links run both ways between ground polygons (this mesh has no one-way off-mesh links), so a
  // flood fill from any polygon finds exactly the polygons a path search from it could reach.
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile->header) continue;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
      if (region_[first_[t] + i] >= 0) continue;
      if (!passes(filter, tile->polys[i])) {
        region_[first_[t] + i] = 0;
        ++sizes_[0];
        continue;
      }
      const int r = static_cast<int>(sizes_.size());
      sizes_.push_back(0);
      open_.assign(1, base | static_cast<dtPolyRef>(i));
      region_[first_[t] + i] = r;
      while (!open_.empty()) {
        const dtPolyRef at = open_.back();
        open_.pop_back();
        ++sizes_[r];
        const dtMeshTile* at_tile = nullptr;
        const dtPoly* at_poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(at, &at_tile, &at_poly);
        for (unsigned l = at_poly->firstLink; l != DT_NULL_LINK; l = at_tile->links[l].next) {
          const dtPolyRef next = at_tile->links[l].ref;
          if (!next) continue;
          int& mark = region_[index(mesh, next)];
          if (mark >= 0) continue;
          const dtMeshTile* next_tile = nullptr;
          const dtPoly* next_poly = nullptr;
          mesh.getTileAndPolyByRefUnsafe(next, &next_tile, &next_poly);
          if (!passes(filter, *next_poly)) continue;  // judged again from its own start
          mark = r;
          open_.push_back(next);
        }
      }
    }
  }
  labelled_ = true;
}

}  // namespace platform
