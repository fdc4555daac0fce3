#pragma once
#include <optional>
#include <vector>

#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_bake.h"
#include "platform/nav/nav_mesh_settings.h"

namespace platform {

/// The engine's last navigation mesh bake, kept with exactly what went into it: a scene baked again from the
/// same solids, doorways and settings (the mansion after a game over and the title) takes a copy of that mesh
/// instead of baking it.
class NavBakeMemory {
 public:
  /// A copy of the mesh kept, when it was baked from this very geometry and these settings, bit for bit.
  std::optional<BakedNavMesh> recall(const NavGeometry& geometry, const NavBakeSettings& settings) const;
  /// Keeps a mesh baked from this geometry and these settings in place of the one kept before.
  void keep(NavGeometry geometry, const NavBakeSettings& settings, const BakedNavMesh& baked);

 private:
  NavGeometry geometry_;
  NavBakeSettings settings_;
  std::vector<unsigned char> tile_;  // empty: nothing kept
  float floor_offset_ = 0;
};

}  // namespace platform
