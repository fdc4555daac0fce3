/*
 * Steps a headless engine and checks where each audio source has got to in its clip. Positions
 * advance by the frame's real time, 1/30 s for each step, so the expected values are frame counts
 * times kFrame. One-shots and sounds played at a point are counted separately from a source's own
 * clip.
 */
#include <cmath>

#include "audio_fixture.h"

namespace audio_test {

using AudioSources = AudioTest;
using platform::AudioSource;

TEST_F(AudioSources, ThePlaybackPositionFollowsRealTimeEvenWhenTheGameIsFrozen) {
  AudioSource& s = source("heartbeat", true);
  s.play();
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.time(), 0);
  frames(10);
  EXPECT_NEAR(s.time(), 10 * kFrame, 1e-4f);
  engine().time().time_scale = 0;  // an open panel stops scaled time, not sound
  frames(30);
  const float length = s.clip()->length();
  EXPECT_NEAR(length, 0.9f, 1e-4f);
  // 40 frames are 1.333 s, and one full pass of the 0.9 s loop leaves 0.433 s. The 30 frozen
  // frames count like the first ten.
  EXPECT_NEAR(s.time(), std::fmod(40 * kFrame, length), 1e-4f);
  EXPECT_TRUE(s.is_playing());
}

TEST_F(AudioSources, AClipThatDoesNotLoopEndsBackAtExactlyZero) {
  AudioSource& s = source("heartbeat");
  s.play();
  frames(26);  // 0.867 s of 0.9
  EXPECT_TRUE(s.is_playing());
  EXPECT_GT(s.time(), 0.85f);
  // 28 frames make 0.933 s, past the end of the clip.
  frames(2);
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(s.time(), 0);
}

TEST_F(AudioSources, StopRewindsToZeroAndPlayStartsOverFromTheBeginning) {
  AudioSource& s = source("footsteps", true);
  s.play();
  frames(5);
  s.stop();
  EXPECT_FALSE(s.is_playing());
  EXPECT_EQ(s.time(), 0);
  frames(5);
  EXPECT_EQ(s.time(), 0);
  s.play();
  frames(3);
  s.play();  // playing again mid-clip restarts it
  frames(1);
  EXPECT_NEAR(s.time(), kFrame, 1e-5f);
}

TEST_F(AudioSources, AMutedSourceKeepsPlayingAndMoving) {
  AudioSource& s = source("clock_tick", true);
  s.set_mute(true);
  s.play();
  frames(6);
  s.set_mute(false);
  frames(6);
  EXPECT_TRUE(s.is_playing());
  // All 12 frames count, the six muted ones included.
  EXPECT_NEAR(s.time(), 12 * kFrame, 1e-4f);
}

TEST_F(AudioSources, OneShotsPlayOverTheClipWithoutTouchingItAndEndOnTheirOwn) {
  AudioSource& s = source("clock_tick", true);
  s.play();
  frames(3);
  s.play_one_shot(audio().clip("door_open"));    // 1.6 s
  s.play_one_shot(audio().clip("door_locked"));  // 0.8 s, overlapping the first
  frames(3);
  EXPECT_EQ(s.one_shots_playing(), 2);
  EXPECT_NEAR(s.time(), 6 * kFrame, 1e-4f);
  // 33 frames, or 1.1 s, after the one-shots began, the 0.8 s one is over and the 1.6 s one still
  // runs. The 20 frames after that bring it to 1.77 s.
  frames(30);
  EXPECT_EQ(s.one_shots_playing(), 1);
  frames(20);
  EXPECT_EQ(s.one_shots_playing(), 0);
  EXPECT_TRUE(s.is_playing());

  AudioSource& quiet = source("pickup");
  quiet.play_one_shot(audio().clip("coin"));
  frames(1);
  EXPECT_FALSE(quiet.is_playing());  // a one-shot is not the source's clip
  EXPECT_EQ(quiet.time(), 0);
  // The coin is only one frame in, so it is stop() that ends it: stopping a source cuts its
  // one-shots too.
  quiet.stop();
  EXPECT_EQ(quiet.one_shots_playing(), 0);
}

TEST_F(AudioSources, ASourceOnAnInactiveObjectIsPausedAndGoesOnWhereItWas) {
  AudioSource& s = source("music_drone", true);
  s.play();
  frames(3);
  s.object().set_active(false);
  frames(10);
  EXPECT_NEAR(s.time(), 3 * kFrame, 1e-5f);
  s.object().set_active(true);
  frames(3);
  EXPECT_NEAR(s.time(), 6 * kFrame, 1e-5f);
  // Disabling the component must pause it just as deactivating its object does.
  s.set_enabled(false);
  frames(3);
  EXPECT_NEAR(s.time(), 6 * kFrame, 1e-5f);
}

TEST_F(AudioSources, PlayOnAwakePlaysOnceWhenTheSourceFirstBecomesActive) {
  platform::Object& o = scene().create("clock");
  o.set_active(false);
  AudioSource& s = source("clock_tick", true, &o);
  s.set_play_on_awake(true);
  frames(2);
  EXPECT_FALSE(s.is_playing());
  o.set_active(true);
  // Playback begins inside set_active(), before any frame is stepped.
  EXPECT_TRUE(s.is_playing());
  s.stop();
  o.set_active(false);
  o.set_active(true);
  // The awake start is used up by the first activation, so a source stopped on purpose stays
  // silent when its object is switched on again.
  EXPECT_FALSE(s.is_playing());
}

TEST_F(AudioSources, AClipPlayedAtAPointOutlivesTheObjectThatAskedForIt) {
  platform::Object& door = scene().create("door");
  door.transform().set_position({3, 0, 4});
  audio().play_clip_at_point(audio().clip("door_break"), door.transform().position(), platform::MixerGroup::Se);
  // The sound was given a position and a clip, not the object, so it can go on after the door is
  // gone.
  scene().destroy(door);
  frames(2);
  EXPECT_EQ(scene().find_any("door"), nullptr);
  EXPECT_EQ(audio().point_sounds_playing(), 1);
  frames(70);  // 2.2 s clip
  EXPECT_EQ(audio().point_sounds_playing(), 0);
}

TEST_F(AudioSources, ADestroyedSourceStopsWithoutLeavingAnythingBehind) {
  AudioSource& s = source("voice_zombie", true);
  s.play();
  s.play_one_shot(audio().clip("enemy_touch"));
  frames(2);
  scene().destroy(s.object());
  frames(3);  // would touch a freed source if it were still listed
  EXPECT_EQ(scene().find_any("speaker"), nullptr);
}

}  // namespace audio_test
