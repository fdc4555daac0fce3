#pragma once
// The meshes scenes name in MeshRenderer.mesh, built in code on first use.
#include <string>
#include <vector>

#include "platform/render/mesh_data.h"

namespace platform {

/// The mesh of this name, or null when there is none.
const MeshData* find_mesh(const std::string& name);
/// Every mesh name, sorted.
std::vector<std::string> mesh_names();

}  // namespace platform
