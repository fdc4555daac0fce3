#pragma once
#include "platform/core/math.h"

namespace platform {

class Collider;
class Object;

/// The first collider a ray met.
struct RayHit {
  Collider* collider = nullptr;
  Object* object = nullptr;  ///< The collider's object.
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

/// Layer mask of every layer but 9 and 10 (trigger zones and pick-ups).
inline constexpr int kSightMask = -1537;

}  // namespace platform
