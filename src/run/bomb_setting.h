#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

class Message;
class UiBomb;

/// A bomb place: a tap from close by plants a bomb there.
class BombSetting : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BombSetting>& c);
  void start() override;
  /// The tap: one bomb fewer to plant; the bomb shows and its label reads "SET OK".
  void setBomb();

 private:
  platform::Object* player = nullptr;
  UiBomb* ui_bomb = nullptr;
  Message* message = nullptr;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
