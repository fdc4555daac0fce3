/*
 * Measures the pulse that HeartBeat gives an object by watching its x scale frame by frame. A beat
 * shrinks the object to 0.7 and brings it back, and one period lasts twice the beat time: 0.6 s at
 * rest gives 36 frames at 30 a second. The pace comes from the distance between the player and the
 * nearest enemy, or from a direct call to Beat(), and the tests compare frame counts between
 * successive shrinks.
 */
#include "enemy/heart_beat.h"
#include "game/run/game_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/tween/tween.h"

namespace game_test {

using HeartBeatTest = GameTest;

namespace {
// Frames (1/30 s) between the starts of successive shrinks, over a few beats.
std::vector<int> beat_starts(GameTest& t, platform::Object& heart, int frames) {
  std::vector<int> starts;
  bool shrinking = false;
  for (int i = 0; i < frames; ++i) {
    const float before = heart.transform().local_scale().x;
    t.frames(1);
    const float after = heart.transform().local_scale().x;
    // A beat starts where the scale leaves full size: at least 0.999 before the frame and clearly
    // smaller after it. The margins keep rounding noise from counting as a beat.
    const bool now = after < before - 1e-4f && before >= 0.999f;
    if (now && !shrinking) starts.push_back(i);
    shrinking = after < 0.999f;
  }
  return starts;
}
}  // namespace

TEST_F(HeartBeatTest, AtRestTheObjectPulsesEveryOnePointTwoSeconds) {
  platform::Object& heart = object("heart");
  add<game::HeartBeat>(heart);
  const std::vector<int> starts = beat_starts(*this, heart, 30 * 6);
  ASSERT_GE(starts.size(), 4u);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    EXPECT_EQ(starts[i] - starts[i - 1], 36) << "beat " << i;
  }
}

TEST_F(HeartBeatTest, TheNearestEnemySetsThePaceAndEveryBeatPlaysTheHeartbeat) {
  struct Case {
    float nearest;     // metres from the player to the closest enemy
    int beat_frames;   // frames from one beat to the next: twice the beat time
  };
  // The frames stand for beat times of 0.1, 0.2, 0.4 and 0.6 s; 11 m, for example, gives 2 x 0.2 x
  // 30 = 12.
  for (const Case& c : {Case{6.5f, 6}, Case{11, 12}, Case{15.5f, 24}, Case{30, 36}}) {
    SCOPED_TRACE(c.nearest);
    // A freshly opened scene for each case keeps the enemies of the case before from setting the
    // pace.
    engine().open_scene("scene_escape");
    object("player", "Player", {0, 0, 0});
    // The farther enemy is made first, so taking the first one found instead of the nearest would
    // give the wrong pace.
    object("far enemy", "Enemy", {0, 0, c.nearest + 5});
    object("near enemy", "Enemy", {c.nearest, 0, 0});
    platform::Object& heart = object("heart");
    auto& sound = heart.add<platform::AudioSource>();
    sound.set_clip(engine().audio().clip("heartbeat"));
    add<game::HeartBeat>(heart);
    int plays = 0;
    bool was_playing = false;
    float last_position = 0;
    std::vector<int> starts;
    for (int i = 0; i < 30 * 4; ++i) {
      const float before = heart.transform().local_scale().x;
      frames(1);
      if (heart.transform().local_scale().x < before - 1e-4f && before >= 0.999f) starts.push_back(i);
      // Started, or started again from the top.
      if (sound.is_playing() && (!was_playing || sound.time() < last_position)) ++plays;
      was_playing = sound.is_playing();
      last_position = sound.time();
    }
    ASSERT_GE(starts.size(), 3u);
    // The last two starts are compared, when the pace has settled.
    EXPECT_EQ(starts.back() - starts[starts.size() - 2], c.beat_frames);
    EXPECT_GE(plays, static_cast<int>(starts.size())) << "a sound with each beat";
  }
}

TEST_F(HeartBeatTest, TheShrinkGoesToSevenTenthsOnXAndYAndLeavesDepthAlone) {
  platform::Object& heart = object("heart");
  // A depth other than 1 shows up both a shrink on z, which would give 2.1, and a reset to 1.
  heart.transform().set_local_scale({1, 1, 3});
  add<game::HeartBeat>(heart);
  seconds(0.9f);  // after the 0.6 s shrink, within the hold
  EXPECT_NEAR(heart.transform().local_scale().x, 0.7f, 1e-4f);
  EXPECT_NEAR(heart.transform().local_scale().y, 0.7f, 1e-4f);
  EXPECT_EQ(heart.transform().local_scale().z, 3);
}

TEST_F(HeartBeatTest, BeatMapsValuesBelowSixteenToFasterBeats) {
  struct Case {
    float value;
    int expected_frames;  // between beat starts: 2 x beat x 30 frames
  };
  // The values sit on and just below the steps: 9.9 and 10 differ, as do 15.99 and 16, so a bound
  // belongs to the slower side.
  for (Case c : {Case{9.9f, 6}, Case{10, 12}, Case{12, 18}, Case{15.99f, 24}, Case{16, 36}}) {
    SCOPED_TRACE(c.value);
    platform::Object& heart = object("heart");
    auto& beat = add<game::HeartBeat>(heart);
    frames(1);
    beat.Beat(c.value);
    // The first beat was started at the old pace; measure from the next ones on.
    const std::vector<int> starts = beat_starts(*this, heart, 30 * 5);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[2] - starts[1], c.expected_frames, 1);
    // The heart is removed and a frame run before the next case makes another of the same name.
    scene().destroy(heart);
    frames(1);
  }
}

TEST_F(HeartBeatTest, AfterEveryTweenIsStoppedTheObjectKeepsItsScale) {
  platform::Object& heart = object("heart");
  add<game::HeartBeat>(heart);
  // Halfway through the 0.6 s shrink, so the scale is caught between 1 and 0.7.
  seconds(0.3f);
  scene().tweens().stop_all();
  const float stopped = heart.transform().local_scale().x;
  ASSERT_LT(stopped, 1.0f);
  // Longer than a whole 1.2 s period, so a beat that started again by itself would show.
  seconds(2);
  EXPECT_EQ(heart.transform().local_scale().x, stopped);
}

}  // namespace game_test
