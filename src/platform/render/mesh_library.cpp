/*
 * Turns mesh names into meshes, building each on its first request and keeping it from then on. A
 * lookup tries the finished meshes first and the table of builder functions second, so a new mesh
 * needs only a table entry to be found and listed.
 */
#include "platform/render/mesh_library.h"

#include <map>
#include <memory>

#include "platform/render/mesh_shapes.h"

namespace platform {

namespace {
using Builder = MeshData (*)();
const std::map<std::string, Builder>& builders() {
  static const std::map<std::string, Builder> table = {
      {"box", shapes::box},           {"stairs", shapes::stairs},       {"sphere", shapes::sphere},
      {"cylinder", shapes::cylinder}, {"zombie", shapes::zombie},       {"knight", shapes::knight},
      {"lumika", shapes::lumika},     {"survivor", shapes::survivor},   {"gold", shapes::gold},
      {"bomb", shapes::bomb},         {"exit_door", shapes::exit_door}, {"door_leaf", shapes::door_leaf},
      {"skill", shapes::skill},       {"clock", shapes::clock},         {"table", shapes::table},
      {"chair", shapes::chair},       {"bed", shapes::bed},             {"shelf", shapes::shelf}};
  return table;
}
}  // namespace

const MeshData* find_mesh(const std::string& name) {
  // Entries are never erased or replaced, so a returned pointer stays valid while later meshes are
  // added.
  static std::map<std::string, std::unique_ptr<MeshData>> built;
  auto it = built.find(name);
  if (it != built.end()) return it->second.get();
  auto b = builders().find(name);
  // Unknown names are not remembered, so built holds only real meshes.
  if (b == builders().end()) return nullptr;
  return built.emplace(name, std::make_unique<MeshData>(b->second())).first->second.get();
}

std::vector<std::string> mesh_names() {
  std::vector<std::string> out;
  for (const auto& [name, b] : builders()) out.push_back(name);
  return out;
}

}  // namespace platform
