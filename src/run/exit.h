#pragma once
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

class GameController;
class Message;
class UiBomb;
class UiItem;
class UiSurvivor;

/// The mansion's exit: opens when the mode's condition is met, and says what is missing when not.
class Exit : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<Exit>& c);
  void start() override;

  /// The tap on the exit.
  void touchExit();
  /// Plays the locked-door sound.
  void onlockSound();

  platform::AudioClipRef se_door_lock;  ///< The locked-door sound.
  platform::AudioClipRef se_door_open;  ///< The door-opening sound.

 private:
  bool condition_met() const;
  const char* refusal() const;
  platform::Task escape();

  platform::Object* player = nullptr;
  UiItem* ui_item = nullptr;
  UiSurvivor* ui_survivor = nullptr;
  UiBomb* ui_bomb = nullptr;
  Message* message = nullptr;
  GameController* gc = nullptr;
  bool escape_ok = false;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
