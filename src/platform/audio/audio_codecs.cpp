/*
 * Turns the JSON values of audio fields into clips, the engine's mixer and mixer groups, and
 * reports any other value through the load context with an excerpt of it.
 */
#include "platform/audio/audio_codecs.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/scene_loader.h"

namespace platform {

void FieldCodec<AudioClipRef>::read(const Json& j, AudioClipRef& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) ctx.fail("expected a clip name, got " + excerpt(j));
  // This may take a while: clip() waits for a clip still being made, or makes it here on the
  // loading thread.
  out = ctx.engine().audio().clip(j.get<std::string>());
  if (!out) ctx.fail("no clip named " + excerpt(j));
}

void FieldCodec<AudioMixer*>::read(const Json& j, AudioMixer*& out, LoadContext& ctx) {
  if (j != "main") ctx.fail("expected the mixer \"main\", got " + excerpt(j));
  out = &ctx.engine().audio().mixer();
}

void FieldCodec<MixerGroup>::read(const Json& j, MixerGroup& out, LoadContext& ctx) {
  if (j == "bgm") out = MixerGroup::Bgm;
  else if (j == "se") out = MixerGroup::Se;
  else if (j == "voice") out = MixerGroup::Voice;
  else ctx.fail("expected a mixer group \"bgm\", \"se\" or \"voice\", got " + excerpt(j));
}

}  // namespace platform
