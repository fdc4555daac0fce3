#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Light;
}

namespace game {

/// The light the player carries: switched on when it starts, and never off.
class PlayerLight : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<PlayerLight>& c);
  void start() override;

 private:
  platform::Light* light_component = nullptr;
};

}  // namespace game
