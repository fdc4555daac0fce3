/*
 * Checks how the mixer turns a named volume parameter in decibels into a linear gain for one
 * group, and that unknown names change nothing.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"

namespace audio_test {

using platform::AudioMixer;
using platform::MixerGroup;

struct DbCase {
  float db;
  float gain;
};

class MixerDecibels : public ::testing::TestWithParam<DbCase> {};

TEST_P(MixerDecibels, AGroupVolumeInDecibelsBecomesItsLinearGain) {
  AudioMixer mixer;
  ASSERT_TRUE(mixer.set_float("se_vol", GetParam().db));
  EXPECT_NEAR(mixer.gain(MixerGroup::Se), GetParam().gain, 1e-4f);
}

// The gain is 10^(dB / 20), so -20 gives 0.1 and 6.0206 gives 2. From -80 down it is silence.
INSTANTIATE_TEST_SUITE_P(Mixer, MixerDecibels,
                         ::testing::Values(DbCase{0, 1}, DbCase{-6.0206f, 0.5f}, DbCase{-20, 0.1f}, DbCase{6.0206f, 2},
                                           DbCase{-80, 0}, DbCase{-120, 0}));

TEST(Mixer, EachParameterDrivesItsOwnGroup) {
  const std::pair<const char*, MixerGroup> params[] = {
      {"bgm_vol", MixerGroup::Bgm}, {"se_vol", MixerGroup::Se}, {"voice_vol", MixerGroup::Voice}};
  for (auto [name, group] : params) {
    AudioMixer m;
    ASSERT_TRUE(m.set_float(name, -80));
    // Groups that were not set stay at gain 1, and -80 must give exactly 0, not merely a small
    // number.
    for (auto [other_name, other] : params) EXPECT_EQ(m.gain(other), other == group ? 0 : 1) << name << " / " << other_name;
    float db = 0;
    ASSERT_TRUE(m.get_float(name, db));
    EXPECT_EQ(db, -80);
  }
}

TEST(Mixer, AnUnknownParameterIsRefused) {
  AudioMixer mixer;
  float db = 7;
  EXPECT_FALSE(mixer.set_float("master_vol", -10));
  EXPECT_FALSE(mixer.get_float("master_vol", db));
  // The 7 put in beforehand shows that a refused read leaves the caller's variable alone.
  EXPECT_EQ(db, 7);
}

}  // namespace audio_test
