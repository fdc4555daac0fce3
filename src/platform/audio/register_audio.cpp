/*
 * Adds AudioSource to the registry under its class name, then passes the builder it gets back to
 * the class's own declare, which ties each field name to a member in one chain of calls.
 */
#include "platform/audio/audio_codecs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"
#include "platform/register_platform.h"

namespace platform {

void AudioSource::declare(ClassBuilder<AudioSource>& c) {
  c.field("clip", &AudioSource::clip_)
      .field("loop", &AudioSource::loop_)
      .field("mute", &AudioSource::mute_)
      .field("volume", &AudioSource::volume_)
      .field("spatial_blend", &AudioSource::spatial_blend_)
      .field("group", &AudioSource::group_)
      .field("play_on_awake", &AudioSource::play_on_awake_);
}

void register_audio(Registry& r) {
  auto source = r.add<AudioSource>("AudioSource");
  AudioSource::declare(source);
}

}  // namespace platform
