/*
 * Looks up the audio source on its own object once, at start, and plays it through the playSound
 * op; without a source the op does nothing.
 */
#include "player/play_sound_skill.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"

namespace game {

void PlaySoundSkill::declare(platform::ClassBuilder<PlaySoundSkill>& c) {
  c.op("playSound", &PlaySoundSkill::playSound);
}

void PlaySoundSkill::start() { audio_source = object().get<platform::AudioSource>(); }

void PlaySoundSkill::playSound() {
  if (audio_source) audio_source->play();
}

}  // namespace game
