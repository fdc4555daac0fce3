#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace game {

/// Spins its object about the world axes at a steady rate.
class rotator : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<rotator>& c);
  void update() override;

  float speed = 0;                   ///< Multiplier of the turn rate.
  platform::Vec3 direction{0, 0, 0};  ///< Degrees per second about world x, y and z, before speed.
};

}  // namespace game
