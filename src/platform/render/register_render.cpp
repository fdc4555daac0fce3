/*
 * Ties the component names and keys used in scene files to the render classes and their members.
 * Camera values go through setters, while the others are written straight into fields. The light
 * type needs its own codec, which must be declared before the registration that uses it. Renaming
 * a key here breaks scenes that use the old one.
 */
#include "platform/core/field_codecs.h"
#include "platform/core/json_text.h"
#include "platform/core/registry.h"
#include "platform/core/scene_loader.h"
#include "platform/register_platform.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

/// A light's kind: "directional", "point" or "spot".
template <>
struct FieldCodec<LightType> {
  // Names match exactly, capitals included. A value that is not a string matches none of them and
  // ends in the same error, with out left untouched.
  static void read(const Json& j, LightType& out, LoadContext& ctx) {
    const std::string s = j.is_string() ? j.get<std::string>() : "";
    if (s == "directional")
      out = LightType::Directional;
    else if (s == "point")
      out = LightType::Point;
    else if (s == "spot")
      out = LightType::Spot;
    else
      ctx.fail("expected \"directional\", \"point\" or \"spot\", got " + excerpt(j));
  }
};

void register_render(Registry& r) {
  r.add<Camera>("Camera")
      .property("field_of_view", &Camera::set_field_of_view)
      .property("near_clip", &Camera::set_near_clip)
      .property("far_clip", &Camera::set_far_clip)
      .property("culling_mask", &Camera::set_culling_mask)
      .property("depth", &Camera::set_depth)
      .property("background", &Camera::set_background);
  r.add<Light>("Light")
      .field("light_type", &Light::type)  // "type" is the component key in scene files
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range)
      .field("spot_angle", &Light::spot_angle);
  // Mesh and texture load as plain strings here; MeshRenderer::on_attached checks that they exist.
  r.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("texture", &MeshRenderer::texture)
      .field("color", &MeshRenderer::color)
      .field("uv_scale", &MeshRenderer::uv_scale)
      .field("emission", &MeshRenderer::emission);
  // The renderer poses a mesh's parts only when this is "figure"; with other values the mesh is
  // drawn whole and unposed.
  r.add<Animator>("Animator").field("controller", &Animator::controller);
}

}  // namespace platform
