#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

/// Makes its object pulse like a beating heart for the whole run, faster as the nearest enemy
/// comes closer, with the heartbeat sound of its own audio source at each beat.
class HeartBeat : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<HeartBeat>& c);
  /// Gathers the player and the enemies, then starts beating.
  void start() override;
  /// The nearest enemy's distance to the player sets the beat.
  void update() override;

  /// Sets the beat time from a value: below 16 beats faster; takes effect with the next tween.
  void Beat(float value);

  /// The shrink: scale to 0.7 with an elastic bounce over one beat time.
  void heartBeat();
  /// The release: hold for one beat time, then jump back to full size.
  void upBeat();
  /// The start of a beat: plays the heartbeat sound.
  void beatSound();

 private:
  float default_beat = 0.6f;
  float beat = 0;
  platform::Object* player = nullptr;
  std::vector<platform::Object*> enemys;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
