#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

/// Plays its object's sound when a scene event asks for it.
class PlaySoundSkill : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<PlaySoundSkill>& c);
  void start() override;
  /// Plays the sound from its start.
  void playSound();

 private:
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
