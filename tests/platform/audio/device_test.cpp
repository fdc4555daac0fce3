#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio_fixture.h"
#include "platform/audio/sound_output.h"
#include "platform/render/camera.h"

namespace audio_test {

// Loudest sample of each channel over the rendered frames.
struct Levels {
  float left = 0, right = 0;
};

// The windowed path on a machine without a sound card: OpenAL's null driver,
// SDL's dummy driver (asked for, or fallen back to from a driver that is missing).
class SoundDevice : public AudioTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    AudioTest::SetUp();
    engine().set_audio(std::make_unique<platform::AudioSystem>(true));
    platform::Object& eye = scene().create("eye");
    eye.set_tag("MainCamera");
    eye.add<platform::Camera>();
  }
  void TearDown() override {
    AudioTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSOFT_DRIVERS");
  }
  // Renders a stretch of the mix straight from the loopback device.
  Levels render(int count = 4096) {
    std::vector<float> stereo(2 * count);
    audio().output()->render(stereo.data(), count);
    Levels l;
    for (int i = count / 2; i < count; ++i) {  // the second half: gain changes have settled
      l.left = std::max(l.left, std::abs(stereo[2 * i]));
      l.right = std::max(l.right, std::abs(stereo[2 * i + 1]));
    }
    return l;
  }
};

TEST_P(SoundDevice, APlayingSourceIsHeardInTheLoopbackMix) {
  ASSERT_NE(audio().output(), nullptr);
  EXPECT_GT(audio().output()->sample_rate(), 0);
  platform::AudioSource& s = source("music_drone", true);
  s.set_group(platform::MixerGroup::Bgm);
  s.play();
  frames(1);
  const Levels on = render();
  EXPECT_GT(on.left, 0.01f);
  EXPECT_GT(on.right, 0.01f);
  EXPECT_GT(s.time(), 0);

  s.set_mute(true);
  frames(1);
  EXPECT_LT(render().left, 1e-4f);
  s.set_mute(false);
  audio().mixer().set_float("bgm_vol", -80);
  frames(1);
  EXPECT_LT(render().left, 1e-4f);
  audio().mixer().set_float("bgm_vol", 0);
  s.object().set_active(false);
  frames(1);
  EXPECT_LT(render().left, 1e-4f);
  s.object().set_active(true);
  frames(1);
  EXPECT_GT(render().left, 0.01f);
  s.stop();
  frames(1);
  EXPECT_LT(render().left, 1e-4f);
}

TEST_P(SoundDevice, A3DSourceOnTheRightIsLouderOnTheRight) {
  platform::AudioSource& s = source("music_drone", true);
  s.set_spatial_blend(1);
  s.transform().set_position({4, 0, 0});  // the camera sits at the origin looking along +z
  s.play();
  frames(1);
  const Levels right = render();
  EXPECT_GT(right.right, 2 * right.left);
  scene().find("eye")->transform().set_euler_angles({0, 180, 0});  // turn round: now it is on the left
  frames(1);
  const Levels turned = render();
  EXPECT_GT(turned.left, 2 * turned.right);
}

TEST_P(SoundDevice, AClipAtAPointIsHeardUntilItEnds) {
  audio().play_clip_at_point(audio().clip("coin"), {0, 0, 1}, platform::MixerGroup::Se);
  frames(1);
  EXPECT_GT(render(2048).left, 0.01f);
  frames(20);  // 0.58 s clip
  EXPECT_EQ(audio().point_sounds_playing(), 0);
  EXPECT_LT(render().left, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundDevice, ::testing::Values("dummy", "no_such_driver"));

}  // namespace audio_test
