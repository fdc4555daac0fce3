#pragma once
// How audio fields are read from scene files.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/field_codecs.h"

namespace platform {

class AudioMixer;

/// A generated clip by name ("door_open"); null for none; an unknown name fails the load.
template <>
struct FieldCodec<AudioClipRef> {
  static void read(const Json& j, AudioClipRef& out, LoadContext& ctx);
};
/// The game's one mixer, named "main".
template <>
struct FieldCodec<AudioMixer*> {
  static void read(const Json& j, AudioMixer*& out, LoadContext& ctx);
};
/// A mixer group: "bgm", "se" or "voice".
template <>
struct FieldCodec<MixerGroup> {
  static void read(const Json& j, MixerGroup& out, LoadContext& ctx);
};

}  // namespace platform
