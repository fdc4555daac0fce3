#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

class Message;
class UiSurvivor;

/// A survivor: a tap from close by rescues them.
class GetSurvivor : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GetSurvivor>& c);
  void start() override;
  /// The tap: a cry on the banner, one more rescued, and the figure goes.
  void getSurvivor();

 private:
  platform::Object* player = nullptr;
  UiSurvivor* ui_survivor = nullptr;
  Message* message = nullptr;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
