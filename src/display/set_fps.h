#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Fixes the frame rate the app aims for when its object is created.
class SetFps : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<SetFps>& c);
  void awake() override;
  /// Asks for the scene's frame rate again, after the player changed theirs.
  void apply();

  bool game_speed_up = false;  ///< True asks for 60 frames per second, false for the player's choice (30 by default).
};

}  // namespace game
