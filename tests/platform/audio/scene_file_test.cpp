/*
 * Loads audio components from scene files and checks the values they end up with, or the error a
 * wrong value raises. Tests write a JSON scene into the fixture's temporary folder and open it, so
 * names in the file pass through the real loader to clips, mixer groups and the mixer itself. One
 * test opens no scene and checks that an engine can make its clips ahead of need.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "audio_fixture.h"
#include "platform/audio/audio_codecs.h"
#include "platform/audio/generated_clips.h"
#include "platform/core/behaviour.h"
#include "platform/core/scene_loader.h"

namespace audio_test {

/// Holds the mixer, as the game's sound settings do.
class MixerUser : public platform::Behaviour {
 public:
  platform::AudioMixer* am = nullptr;
};

class AudioSceneFiles : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // The base SetUp() has already built the engine on registry_. Adding the class now is early
    // enough, because it is needed only when a scene naming it is opened.
    registry_.add<MixerUser>("MixerUser").field("am", &MixerUser::am);
  }
};

TEST_F(AudioSceneFiles, ASourceTakesItsSettingsFromTheFileAndPlaysOnAwake) {
  write("s.json", R"({"objects": [
    {"name": "clock", "components": [{"type": "AudioSource", "clip": "clock_tick", "loop": true, "mute": true,
      "volume": 0.5, "spatial_blend": 1, "group": "bgm", "play_on_awake": true}]},
    {"name": "door", "components": [{"type": "AudioSource", "clip": null, "group": "voice"}]},
    {"name": "settings", "components": [{"type": "MixerUser", "am": "main"}]}]})");
  engine().open_scene("s");
  auto* clock = scene().find("clock")->get<platform::AudioSource>();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->clip(), audio().clip("clock_tick"));
  EXPECT_TRUE(clock->loop());
  EXPECT_TRUE(clock->mute());
  EXPECT_EQ(clock->volume(), 0.5f);
  EXPECT_EQ(clock->spatial_blend(), 1);
  EXPECT_EQ(clock->group(), platform::MixerGroup::Bgm);
  // No frame has been stepped, so opening the scene alone must start it.
  EXPECT_TRUE(clock->is_playing());
  auto* door = scene().find("door")->get<platform::AudioSource>();
  // A null clip is a valid setting and leaves the source empty. Only an unknown name or a wrong
  // type is an error.
  EXPECT_EQ(door->clip(), nullptr);
  EXPECT_EQ(door->group(), platform::MixerGroup::Voice);
  EXPECT_FALSE(door->is_playing());
  // The name "main" must resolve to the engine's own mixer, not a copy, or volume changes made
  // through it would not be heard.
  EXPECT_EQ(scene().find("settings")->get<MixerUser>()->am, &audio().mixer());
}

TEST_F(AudioSceneFiles, AnEngineThatMakesSoundsAheadBeginsEveryClipAsItStarts) {
  platform::EngineConfig config;
  config.scenes_dir = dir_.string();
  config.sounds_ahead = true;
  platform::Engine ahead(config, registry_);
  // No scene is opened: the clips are made all the same, however slow the machine.
  for (const std::string& name : platform::generated_clip_names()) {
    // Waits up to about a minute for each clip, 6000 times 10 ms, and stops as soon as it is
    // ready.
    for (int i = 0; i < 6000 && !ahead.audio().ready(name); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(ahead.audio().ready(name)) << name;
  }
}

// One faulty component and a part of the message its load must raise.
struct BadSource {
  const char* component;
  const char* message;
};

class AudioSceneFileErrors : public AudioSceneFiles, public ::testing::WithParamInterface<BadSource> {};

TEST_P(AudioSceneFileErrors, AWrongValueFailsTheLoadWithOneLineNamingIt) {
  write("s.json", std::string(R"({"objects": [{"name": "speaker", "components": [)") + GetParam().component + "]}]}");
  // Caught by hand because the text of the error is checked as well as its type.
  try {
    engine().open_scene("s");
    FAIL() << "the load succeeded";
  } catch (const platform::SceneError& e) {
    const std::string what = e.what();
    EXPECT_THAT(what, ::testing::HasSubstr(GetParam().message));
    // The object's name has to be in the message, so that the faulty entry can be found in a large
    // scene file.
    EXPECT_THAT(what, ::testing::HasSubstr("speaker"));
    EXPECT_EQ(what.find('\n'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AudioSceneFiles, AudioSceneFileErrors,
    ::testing::Values(BadSource{R"({"type": "AudioSource", "clip": "door_slam"})", "no clip named \"door_slam\""},
                      BadSource{R"({"type": "AudioSource", "clip": 3})", "expected a clip name"},
                      BadSource{R"({"type": "AudioSource", "group": "music"})", "expected a mixer group"},
                      BadSource{R"({"type": "AudioSource", "volume": "loud"})", "expected a number"},
                      BadSource{R"({"type": "MixerUser", "am": "master"})", "expected the mixer \"main\""}));

}  // namespace audio_test
