#pragma once
// The core tests' headless engine, with a helper to put sources into the scene.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine_fixture.h"

namespace audio_test {

inline constexpr float kFrame = 1.0f / 30;

class AudioTest : public core_test::EngineTest {
 protected:
  platform::AudioSystem& audio() { return engine().audio(); }
  /// A source on a new object (or on `on`), holding a generated clip.
  platform::AudioSource& source(const std::string& clip, bool loop = false, platform::Object* on = nullptr) {
    platform::Object& o = on ? *on : scene().create("speaker");
    auto& s = o.add<platform::AudioSource>();
    s.set_clip(audio().clip(clip));
    s.set_loop(loop);
    return s;
  }
};

}  // namespace audio_test
