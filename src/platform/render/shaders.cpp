/*
 * Holds the GLSL bodies of two programs, one for lit surfaces and one for UI rectangles, and hands
 * them out as ShaderSource records. The bodies carry no version line, so each must pass through
 * with_version() before it is compiled. Within a pair, the vertex outputs and fragment inputs have
 * to agree in name and type or the program will not link.
 */
#include "platform/render/shaders.h"

namespace platform {

namespace {

// The unrotated normal picks which two scale axes stretch a face: at scale (4, 3, 1) a face along
// z takes (4, 3), so with u_world_tiling at 1 its texture repeats 4 by 3 times. At 0 the scale is
// ignored.
const char* kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_color;
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat3 u_normal_matrix;
uniform vec3 u_object_scale;
uniform vec2 u_uv_scale;
uniform float u_world_tiling;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec3 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  // Boxes repeat their texture per unit of their stretched faces.
  vec3 n = abs(a_normal);
  vec2 face = n.x > 0.5 ? u_object_scale.zy : (n.y > 0.5 ? u_object_scale.xz : u_object_scale.xy);
  v_uv = a_uv * mix(vec2(1.0), face, u_world_tiling) * u_uv_scale;
  v_color = a_color;
  gl_Position = u_view_proj * world;
}
)";

// Light directions must arrive at unit length, since they are not normalized here. A lamp fades to
// nothing at its range: halfway there x is 0.5, fade 0.75 and strength about 0.22. The shoulder
// maps 1.0 to about 0.85. Fog is mixed in before the brightness curve, so that curve alters the
// fog colour too; u_brightness must be above zero, and 1 changes nothing.
const char* kLitFragment = R"(
#define MAX_LIGHTS 4
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_color;
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_emission;
uniform vec3 u_ambient;
uniform vec3 u_camera_position;
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform float u_brightness;
uniform int u_light_count;
uniform vec4 u_light_position[MAX_LIGHTS];   // w: 0 directional, 1 point, 2 spot
uniform vec3 u_light_direction[MAX_LIGHTS];  // the way the light shines
uniform vec3 u_light_color[MAX_LIGHTS];      // colour times intensity
uniform vec3 u_light_cone[MAX_LIGHTS];       // 1 / range, cosine of the cone's edge, of its full-bright core
layout(location = 0) out vec4 frag_color;
void main() {
  vec4 albedo = texture(u_texture, v_uv) * u_color * vec4(v_color, 1.0);
  vec3 n = normalize(v_normal);
  vec3 light = u_ambient;
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    if (i >= u_light_count) break;
    vec3 to_light;
    float strength = 1.0;
    if (u_light_position[i].w < 0.5) {
      to_light = -u_light_direction[i];
    } else {
      vec3 d = u_light_position[i].xyz - v_world;
      float dist = length(d);
      to_light = d / max(dist, 1e-4);
      float x = dist * u_light_cone[i].x;
      float fade = clamp(1.0 - x * x, 0.0, 1.0);
      // A lamp is not a point: close up its light stops growing, so that
      // nearby faces and doors keep their detail instead of burning to flat colour.
      strength = fade * fade / (1.0 + 6.0 * x * x) * dist * dist / (dist * dist + 0.25);
      if (u_light_position[i].w > 1.5)
        strength *= smoothstep(u_light_cone[i].y, u_light_cone[i].z, dot(-to_light, u_light_direction[i]));
    }
    // Lamps and torches redden as they fade: warm toward the edge of the pool, white at its heart.
    vec3 warmth = mix(vec3(1.0, 0.55, 0.3), vec3(1.0), clamp(strength * 1.5, 0.0, 1.0));
    light += u_light_color[i] * warmth * (max(dot(n, to_light), 0.0) * strength);
  }
  vec3 rgb = albedo.rgb * light + u_emission;
  // A soft shoulder above 0.6 keeps close, brightly lit faces from clipping to flat colour; darks are untouched.
  vec3 over = max(rgb - 0.6, 0.0);
  rgb = min(rgb, 0.6) + 0.4 * (1.0 - exp(-over / 0.4));
  float fog_depth = u_fog_density * length(v_world - u_camera_position);
  rgb = mix(u_fog_color, rgb, exp(-fog_depth * fog_depth));
  // The player's brightness: a power curve that lifts the darks and keeps black black.
  frag_color = vec4(pow(rgb, vec3(1.0 / u_brightness)), albedo.a);
}
)";

// Pixels count from the bottom left with y upward: on an 800 x 600 screen (0, 0) becomes (-1, -1)
// and (400, 300) the centre.
const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
uniform vec2 u_screen_size;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = vec4(a_position / u_screen_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

// No light, fog or brightness curve applies here, so the player's brightness setting leaves UI
// colours alone.
const char* kUiFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec4 u_color;
layout(location = 0) out vec4 frag_color;
void main() { frag_color = texture(u_texture, v_uv) * u_color; }
)";

}  // namespace

// The static is built on the first call and lives until exit, so the pointers all_shaders()
// collects stay valid.
const ShaderSource& lit_shader() {
  static const ShaderSource s{"lit", kLitVertex, kLitFragment};
  return s;
}
const ShaderSource& ui_shader() {
  static const ShaderSource s{"ui", kUiVertex, kUiFragment};
  return s;
}

// A new shader must be added to this list by hand.
std::vector<const ShaderSource*> all_shaders() { return {&lit_shader(), &ui_shader()}; }

std::string with_version(const char* body, GlApi api) {
  // GLSL ES gives fragment floats no default precision, so the lit and UI fragment bodies would
  // not compile without these lines.
  const char* header = api == GlApi::Es30 ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                                   : "#version 330 core\n";
  return std::string(header) + body;
}

}  // namespace platform
