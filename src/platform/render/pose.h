#pragma once
// The movable parts of a figure and the pose an Animator gives them.
#include <array>

#include "platform/core/math.h"

namespace platform {

/// A part of a mesh that an Animator can turn about its pivot.
enum class BodyPart { Whole, Torso, Head, ArmLeft, ArmRight, LegLeft, LegRight };
inline constexpr int kBodyPartCount = 7;

/// How far each part is turned and where the whole figure is shifted, in the object's space.
struct Pose {
  std::array<Quat, kBodyPartCount> rotation{Quat(1, 0, 0, 0), Quat(1, 0, 0, 0), Quat(1, 0, 0, 0), Quat(1, 0, 0, 0),
                                            Quat(1, 0, 0, 0), Quat(1, 0, 0, 0), Quat(1, 0, 0, 0)};
  Vec3 offset{0};
  Quat& operator[](BodyPart p) { return rotation[static_cast<int>(p)]; }
  const Quat& operator[](BodyPart p) const { return rotation[static_cast<int>(p)]; }
};

}  // namespace platform
