/*
 * Remembers one baked navigation mesh as raw tile bytes, together with the input that produced it.
 * A recall compares the new input bit for bit and, on a match, builds a fresh mesh from a copy of
 * those bytes; otherwise the caller gets nothing back.
 */
#include "platform/nav/nav_bake_memory.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>

namespace platform {

namespace {
// The same bits: -0 is not 0 here, as it would not be for Recast's rounding either.
template <class T>
bool same_bits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool same_input(const NavGeometry& a, const NavBakeSettings& as, const NavGeometry& b, const NavBakeSettings& bs) {
  // Every setting that affects the bake must be in both lists, or a recall could return a mesh
  // baked with another value.
  const float ak[] = {as.agent_radius, as.agent_height, as.max_climb, as.max_slope, as.cell_size};
  const float bk[] = {bs.agent_radius, bs.agent_height, bs.max_climb, bs.max_slope, bs.cell_size};
  return std::memcmp(ak, bk, sizeof ak) == 0 && same_bits(a.vertices(), b.vertices()) &&
         same_bits(a.triangles(), b.triangles()) && same_bits(a.doorways(), b.doorways());
}
}  // namespace

std::optional<BakedNavMesh> NavBakeMemory::recall(const NavGeometry& geometry, const NavBakeSettings& settings) const {
  if (tile_.empty() || !same_input(geometry_, settings_, geometry, settings)) return std::nullopt;
  // Detour takes the tile's bytes in and writes its links into them: the copy is its own.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile_.size()), DT_ALLOC_PERM));
  if (!data) return std::nullopt;
  std::memcpy(data, tile_.data(), tile_.size());
  NavMeshPtr mesh(dtAllocNavMesh());
  // With this flag a successful init hands data to the mesh, which frees it; after a failure it is
  // still ours to free.
  if (!mesh || dtStatusFailed(mesh->init(data, static_cast<int>(tile_.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return std::nullopt;
  }
  BakedNavMesh copy;
  copy.mesh = std::move(mesh);
  copy.tile = tile_;
  copy.floor_offset = floor_offset_;
  return copy;
}

void NavBakeMemory::keep(NavGeometry geometry, const NavBakeSettings& settings, const BakedNavMesh& baked) {
  geometry_ = std::move(geometry);
  settings_ = settings;
  // An empty tile, as a failed bake leaves, makes the next recall find nothing.
  tile_ = baked.tile;
  floor_offset_ = baked.floor_offset;
}

}  // namespace platform
