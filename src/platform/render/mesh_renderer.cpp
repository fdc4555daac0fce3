/*
 * Checks the mesh and texture names once the component is attached, so both fields must be set
 * before then; the error lists the known names.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/object.h"
#include "platform/core/scene_loader.h"
#include "platform/render/mesh_library.h"
#include "platform/render/texture_library.h"

namespace platform {

namespace {
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}
}  // namespace

void MeshRenderer::on_attached() {
  // The lookup also builds the mesh if nobody has asked for it yet, so that cost falls here rather
  // than in its first draw.
  if (!find_mesh(mesh))
    throw SceneError("object '" + object().name() + "': unknown mesh '" + mesh + "' (known: " + joined(mesh_names()) +
                     ")");
  if (!texture.empty() && !find_texture(texture))
    throw SceneError("object '" + object().name() + "': unknown texture '" + texture +
                     "' (known: " + joined(texture_names()) + ")");
}

}  // namespace platform
