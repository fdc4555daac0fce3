#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Image;
}

namespace game {

/// The brightness test pattern's mark: a near-black patch on black, shown as the
/// picture would show it, so that the player adjusts until it is barely visible.
class BrightnessPattern : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BrightnessPattern>& c);
  void start() override;
  /// Follows the brightness as the slider moves.
  void update() override;

 private:
  platform::Image* mark = nullptr;
};

}  // namespace game
