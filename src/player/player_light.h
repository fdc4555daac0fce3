#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Light;
}

namespace game {

/// The light the player carries: switched on when it starts, and never off. It rides at
/// the player's eyes and shines where the player looks, so it falls on what they look at.
class PlayerLight : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<PlayerLight>& c);
  /// Switches the light on and keeps the eye height the scene set between the camera and the body.
  void start() override;
  /// Follows the body's look, once the body has turned for the frame.
  void late_update() override;

 private:
  platform::Light* light_component = nullptr;
  platform::Object* body = nullptr;
  platform::Vec3 eye_offset{0, 1.6f, 0};
};

}  // namespace game
