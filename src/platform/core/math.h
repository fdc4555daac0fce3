#pragma once
// Vector types and the engine's rotation conventions: left-handed, y up,
// z forward; Euler angles in degrees, applied roll (z), pitch (x), yaw (y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Linear RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kWorldUp{0, 1, 0};
inline constexpr Vec3 kWorldForward{0, 0, 1};
inline constexpr Vec3 kWorldRight{1, 0, 0};

/// Rotation from Euler angles in degrees (pitch about x, yaw about y, roll about z).
Quat quat_from_euler(Vec3 degrees);
/// Euler angles in degrees of a rotation, each wrapped into [0, 360).
Vec3 euler_from_quat(Quat q);
/// Wraps an angle in degrees into [0, 360).
float wrap_degrees(float degrees);

}  // namespace platform
