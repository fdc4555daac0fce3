#include "run/clock.h"

#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace game {

void Clock::declare(platform::ClassBuilder<Clock>&) {}

void Clock::start() { audio_source = object().get<platform::AudioSource>(); }

// Muting keeps the tick running, so it is never restarted mid-tick.
void Clock::on_trigger_enter(platform::Collider& other) {
  if (audio_source && other.object().tag() == "Player") audio_source->set_mute(false);
}

void Clock::on_trigger_exit(platform::Collider& other) {
  if (audio_source && other.object().tag() == "Player") audio_source->set_mute(true);
}

}  // namespace game
