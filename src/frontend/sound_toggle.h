#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace game {

/// A toggle bound to one sound flag of the game state; a change the player makes is saved at once.
template <bool* Flag>
class SoundToggle : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<SoundToggle>& c) { c.op("changeToggle", &SoundToggle::changeToggle); }
  /// Shows a sound that is off; one that is on keeps the scene's toggle.
  void start() override {
    toggle = object().template get<platform::Toggle>();
    if (toggle && !*Flag) toggle->set_is_on(false);
  }

  /// The toggle changed: the flag follows it.
  void changeToggle() {
    if (toggle) GM::setSound(engine().prefs(), *Flag, toggle->is_on());
  }

 private:
  platform::Toggle* toggle = nullptr;
};

using BtSoundBgm = SoundToggle<&GM::onBgm>;      ///< Music.
using BtSoundSe = SoundToggle<&GM::onSe>;        ///< Sound effects.
using BtSoundVoice = SoundToggle<&GM::onVoice>;  ///< Voices.

}  // namespace game
