/*
 * Steps the engine by a counted number of frames, each 1/30 s long, and checks how far coroutines
 * and tweens have got. A test creates an object, starts a sequence or a tween on it, calls frames,
 * and then reads the marks, the callbacks or the transform. Both kinds of timing follow the
 * engine's scaled time. The expected numbers depend on the frame in which something starts, so
 * moving a start across a frames call changes them.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"

namespace core_test {

using Timing = EngineTest;

/// Runs a sequence that records the scaled time at each of its steps.
class Sequencer : public platform::Behaviour {
 public:
  // Its size tells how many steps have run. Sequences started on the same component share it, so
  // two full runs leave six entries.
  std::vector<double> marks;
  void run(float wait) { start_coroutine(sequence(wait)); }
  platform::Task sequence(float wait) {
    marks.push_back(time().time);
    co_await platform::wait_seconds(wait);
    marks.push_back(time().time);
    co_await platform::next_frame();
    marks.push_back(time().time);
  }
};

TEST_F(Timing, ASequenceRunsToItsFirstWaitAtOnceAndResumesWhenTheWaitIsOver) {
  auto& s = scene().create("s").add<Sequencer>();
  frames(1);  // time 1/30
  s.run(0.8f);
  ASSERT_EQ(s.marks.size(), 1u);
  frames(23);  // 0.8 s after the start is frame 25 (25/30)
  // Frame 24 is 23/30 = 0.767 s after the start in frame 1, still short of the wait.
  EXPECT_EQ(s.marks.size(), 1u);
  frames(1);
  ASSERT_EQ(s.marks.size(), 2u);
  EXPECT_NEAR(s.marks[1] - s.marks[0], 0.8, 1e-4);
  frames(1);
  ASSERT_EQ(s.marks.size(), 3u);
}

TEST_F(Timing, TimeScaleZeroFreezesWaitsAndTweens) {
  auto& o = scene().create("s");
  auto& s = o.add<Sequencer>();
  float value = 0;
  scene().tweens().value(o, 0, 1, {.time = 1, .on_update = [&](float v) { value = v; }});
  s.run(0.5f);
  engine().time().time_scale = 0;
  // Sixty frames would be 2 s unscaled, longer than both the wait and the tween, so anything that
  // ignored the scale would have moved.
  frames(60);
  EXPECT_EQ(s.marks.size(), 1u);
  EXPECT_EQ(value, 0);
  engine().time().time_scale = 1;
  // Half a second of scaled time ends the wait and brings the tween halfway, where the default
  // ease-out is already at 1 - 2^-5 = 0.97.
  frames(15);
  EXPECT_EQ(s.marks.size(), 2u);
  EXPECT_GT(value, 0.9f);
}

TEST_F(Timing, StartingASequenceTwiceRunsTwoAndDestroyingTheObjectEndsThem) {
  auto& o = scene().create("s");
  auto& s = o.add<Sequencer>();
  s.run(0.1f);
  s.run(0.1f);
  // The 0.1 s wait ends in the third frame and next_frame resumes in the fourth.
  frames(4);
  EXPECT_EQ(s.marks.size(), 6u);  // three steps each
  s.run(1.0f);
  // The new sequence is still in its one-second wait here, and the 40 frames below (1.33 s) run
  // past its end. From here on s refers to a destroyed component, so the scene is checked instead
  // of the marks.
  scene().destroy(o);
  frames(40);  // nothing resumes on a destroyed object (ASan would catch a resumed dead frame)
  EXPECT_EQ(scene().objects().size(), 0u);
}

TEST_F(Timing, AValueTweenEasesOutExponentiallyByDefaultAndCallsItsCallbacksInOrder) {
  auto& o = scene().create("t");
  std::vector<std::string> calls;
  std::vector<float> values;
  scene().tweens().value(o, 0, 1,
                         {.time = 0.5f,
                          .delay = 0.1f,
                          .on_start = [&] { calls.push_back("start"); },
                          .on_update = [&](float v) { values.push_back(v); },
                          .on_complete = [&] { calls.push_back("complete"); }});
  frames(3);  // 0.1 s: the delay is just over
  EXPECT_THAT(calls, ::testing::ElementsAre("start"));
  frames(15);  // 0.6 s
  EXPECT_THAT(calls, ::testing::ElementsAre("start", "complete"));
  ASSERT_GE(values.size(), 3u);
  // Exact on purpose: the last update has to deliver the end value itself, wherever the frame
  // falls.
  EXPECT_EQ(values.back(), 1.0f);
  // A quarter of the way in, exponential ease-out is at 1 - 2^-2.5.
  EXPECT_NEAR(platform::ease(platform::Ease::OutExpo, 0.25f), 1 - std::pow(2.0f, -2.5f), 1e-6);
  EXPECT_EQ(scene().tweens().count(), 0u);
}

TEST_F(Timing, EasingCurvesStartAtZeroEndAtOneAndElasticOvershoots) {
  for (auto curve : {platform::Ease::Linear, platform::Ease::OutExpo, platform::Ease::OutElastic}) {
    EXPECT_EQ(platform::ease(curve, 0), 0);
    EXPECT_EQ(platform::ease(curve, 1), 1);
  }
  float peak = 0;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, platform::ease(platform::Ease::OutElastic, i / 100.0f));
  EXPECT_GT(peak, 1.0f);
}

TEST_F(Timing, AScaleTweenLeavesDepthAloneAndStopAllFreezesItWhereItIs) {
  auto& o = scene().create("heart");
  o.transform().set_local_scale({1, 1, 3});
  scene().tweens().scale(o, 0.7f, 0.7f, {.time = 1, .ease = platform::Ease::Linear});
  frames(15);
  const platform::Vec3 mid = o.transform().local_scale();
  // Linear and halfway through its second, the tween is midway between 1 and 0.7.
  EXPECT_NEAR(mid.x, 0.85f, 0.02f);
  EXPECT_EQ(mid.z, 3);
  scene().tweens().stop_all();
  frames(30);
  EXPECT_EQ(o.transform().local_scale(), mid);
}

/// Starts a half-second tween from its first update, as a tap or an update would.
class Fader : public platform::Behaviour {
 public:
  int frames_until_done = 0;
  bool done = false;
  void update() override {
    // True in the first update alone, so one tween is made, while the counter goes on counting
    // updates. The callback holds this, so the component has to outlive the tween.
    if (frames_until_done++ == 0)
      scene().tweens().value(object(), 0, 1, {.time = 0.5f, .on_complete = [this] { done = true; }});
  }
};

TEST_F(Timing, ATweenMadeDuringAFrameTakesItsWholeTimeFromThatFrame) {
  auto& f = scene().create("f").add<Fader>();
  for (int i = 0; i < 30 && !f.done; ++i) frames(1);
  // Made in frame 1, it ends 15 frames (0.5 s) later, in frame 16.
  EXPECT_TRUE(f.done);
  EXPECT_EQ(f.frames_until_done, 16);
}

TEST_F(Timing, ATweenStartedFromACompletionRunsNext) {
  auto& o = scene().create("loop");
  int completions = 0;
  // A std::function, because the lambda names itself in its own body, which auto would not allow.
  // It captures locals by reference, so the frames have to be stepped while they are in scope.
  std::function<void()> again = [&] {
    ++completions;
    scene().tweens().scale(o, 1, 1, {.time = 0, .delay = 0.2f, .on_complete = again});
  };
  scene().tweens().scale(o, 1, 1, {.time = 0, .delay = 0.2f, .on_complete = again});
  frames(30);  // one second: five loops of 0.2 s
  // A delay of 0.2 s is 6 frames. The tolerance allows each loop one frame more: 30 / 7 still
  // gives 4 completions.
  EXPECT_NEAR(completions, 5, 1);
}

}  // namespace core_test
