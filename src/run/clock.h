#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

/// A ticking clock, heard only while the player is inside its zone.
class Clock : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<Clock>& c);
  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

 private:
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
