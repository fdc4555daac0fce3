#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioMixer;
}

namespace game {

/// Drives the mixer's three group volumes from the game state's sound flags, every frame.
class AM : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<AM>& c);
  /// Without a mixer from the scene, drives the engine's own.
  void start() override;
  /// Sets each group to 0 dB when its sound is on and to -80 dB (silent) when off.
  void update() override;

  /// The game's mixer.
  platform::AudioMixer* am = nullptr;
};

}  // namespace game
