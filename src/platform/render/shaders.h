#pragma once
// Every shader of the renderer, in one place. The bodies are written in the
// common subset of GLSL 330 and GLSL ES 3.00; with_version() adds the header.
#include <string>
#include <vector>

#include "platform/render/gl_api.h"

namespace platform {

/// One program's vertex and fragment bodies.
struct ShaderSource {
  const char* name;
  const char* vertex;
  const char* fragment;
};

/// Lights one draw takes, nearest first (keep in step with MAX_LIGHTS in the lit shader).
inline constexpr int kMaxLightsPerDraw = 4;

/// The lit surface shader: textures, vertex colours, per-pixel lights, fog.
const ShaderSource& lit_shader();
/// Tinted, textured rectangles in screen pixels for the UI.
const ShaderSource& ui_shader();
/// All of them, for the shader check.
std::vector<const ShaderSource*> all_shaders();
/// A body with the version line and precision of the API's GLSL dialect.
std::string with_version(const char* body, GlApi api);

}  // namespace platform
