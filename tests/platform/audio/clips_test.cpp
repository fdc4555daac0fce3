/*
 * Checks the sounds made in code, and the audio system that makes, shares and exports them. A
 * clip's samples depend on its name alone, so the tests can compare a clip from the audio system,
 * whether made on a worker or on demand, with a fresh one from generate_clip(). Tests that only
 * read clips share one system for the suite. Those about preparing build their own, because they
 * depend on which clips have not been made yet.
 */
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/generated_clips.h"

namespace audio_test {

using platform::generate_clip;
using platform::generated_clip_names;

// One audio system for the suite, so that each clip is made once for the tests that only read it.
class GeneratedClips : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The system is held by a plain pointer, so
  // TearDownTestSuite() has to delete it.
  static void SetUpTestSuite() { audio_ = new platform::AudioSystem(false); }
  static void TearDownTestSuite() {
    delete audio_;
    audio_ = nullptr;
  }
  static platform::AudioSystem& audio() { return *audio_; }

 private:
  // Static because the framework builds a new fixture object for each test, while the clips must
  // outlive them.
  static inline platform::AudioSystem* audio_ = nullptr;
};

TEST_F(GeneratedClips, EveryClipTheGameNeedsExists) {
  // Checks one direction only: further generated clips may exist without failing this test.
  const std::set<std::string> names(generated_clip_names().begin(), generated_clip_names().end());
  for (const char* n : {"footsteps", "breathing", "enemy_touch", "heartbeat", "explosion", "pickup", "survivor_cry",
                        "bomb_plant", "door_open", "door_close", "door_locked", "door_break", "clock_tick", "skill",
                        "coin", "unlock", "typing", "enter_key", "voice_zombie", "voice_knight", "voice_lumika",
                        "music_drone"})
    EXPECT_TRUE(names.count(n)) << n;
  EXPECT_EQ(generate_clip("no_such_sound"), nullptr);
}

TEST(ClipPcm, SamplesBecomeTheNearestSixteenBitStepClippedAndANanIsSilent) {
  const float nan = std::nanf("");
  const platform::AudioClipRef clip = platform::make_clip(
      "edges", 22050, {0.0f, 1.0f, -1.0f, 2.0f, -7.0f, 0.5f, -0.5f, 1.5f / 32767, -1.5f / 32767, 0.49f / 32767, nan});
  // The scale is 32767 on both sides, so -1 becomes -32767 and -32768 is not used. For example,
  // 0.5 * 32767 = 16383.5 becomes 16384, 1.5 steps become 2 and 0.49 of a step becomes 0.
  EXPECT_EQ(clip->pcm, (std::vector<std::int16_t>{0, 32767, -32767, 32767, -32767, 16384, -16384, 2, -2, 0, 0}));
  EXPECT_EQ(clip->samples.size(), clip->pcm.size());
}

TEST(PreparedClips, AClipMadeOnAWorkerIsTheOneMadeInPlaceAndIsMadeOnce) {
  platform::AudioSystem audio(false);
  audio.prepare({"heartbeat", "coin", "no_such_sound"});
  const auto heartbeat = audio.clip("heartbeat");
  ASSERT_NE(heartbeat, nullptr);
  EXPECT_EQ(heartbeat->samples, generate_clip("heartbeat")->samples);
  audio.prepare({"heartbeat"});
  // Compares the references, not the samples: preparing a finished clip again must not replace the
  // one already handed out.
  EXPECT_EQ(audio.clip("heartbeat"), heartbeat);
  EXPECT_EQ(audio.clip("coin")->samples, generate_clip("coin")->samples);
  EXPECT_EQ(audio.clip("no_such_sound"), nullptr);
}

TEST(PreparedClips, AWaitForClipsEndsWithThoseBeingMadeReadyAndMakesNoneItself) {
  platform::AudioSystem audio(false);
  audio.prepare({"coin", "heartbeat"});
  // The minute is an upper limit, not the expected time. Neither the clip that was not prepared
  // nor the unknown name may hold the wait up until then.
  audio.wait_for({"coin", "heartbeat", "unlock", "no_such_sound"}, std::chrono::minutes(1));
  EXPECT_TRUE(audio.ready("coin"));
  EXPECT_TRUE(audio.ready("heartbeat"));
  EXPECT_FALSE(audio.ready("unlock"));  // never prepared: nothing to wait for
}

TEST(PreparedClips, ClipsMadeBehindTheFramesAreReadyWithoutBeingAskedForAndAreTheSame) {
  platform::AudioSystem audio(false);
  audio.prepare_in_background({"coin", "heartbeat", "no_such_sound"});
  EXPECT_FALSE(audio.ready("unlock"));
  // Waits for the workers, however slow the machine: the test is about what they make, not how fast.
  for (int i = 0; i < 6000 && !(audio.ready("heartbeat") && audio.ready("coin")); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // So far only ready() has been asked, which does not make a clip. clip() makes a missing one on
  // demand, so calling it earlier would hide whether the workers did the job.
  ASSERT_TRUE(audio.ready("heartbeat"));
  EXPECT_TRUE(audio.ready("coin"));
  EXPECT_EQ(audio.clip("heartbeat")->samples, generate_clip("heartbeat")->samples);
  EXPECT_EQ(audio.clip("no_such_sound"), nullptr);
  audio.prepare_in_background({"heartbeat"});  // made already: nothing to queue
  EXPECT_TRUE(audio.ready("heartbeat"));
}

TEST(PreparedClips, AClipALoadNeedsIsTakenOffTheBackgroundQueueOntoAThreadOfItsOwn) {
  platform::AudioSystem audio(false);
  // The slowest clips first, more than there are background workers: tens of milliseconds of work for each
  // worker ahead of the lumika's voice and the coin.
  audio.prepare_in_background({"music_drone", "breathing", "voice_zombie", "voice_lumika", "coin"});
  audio.prepare({"coin"});
  // Polls every millisecond, not every ten, so that the check on voice_lumika comes soon after the
  // coin is ready, before a worker gets that far.
  for (int i = 0; i < 6000 && !audio.ready("coin"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(audio.ready("coin"));
  EXPECT_FALSE(audio.ready("voice_lumika"));  // no worker had reached it, nor the coin
  EXPECT_EQ(audio.clip("coin")->samples, generate_clip("coin")->samples);
  EXPECT_EQ(audio.clip("voice_lumika")->samples, generate_clip("voice_lumika")->samples);  // the workers go on without it
}

TEST_F(GeneratedClips, EachClipIsTheSameEveryTimeAudibleAndNeverClips) {
  for (const std::string& name : generated_clip_names()) {
    SCOPED_TRACE(name);
    const auto a = generate_clip(name), b = generate_clip(name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, name);
    // Two separate generations must agree sample for sample, so any noise in a clip has to come
    // out the same on each call.
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_GT(a->length(), 0.3f);
    double energy = 0;
    float peak = 0;
    for (float x : a->samples) {
      ASSERT_TRUE(std::isfinite(x));
      energy += double(x) * x;
      peak = std::max(peak, std::abs(x));
    }
    EXPECT_GT(std::sqrt(energy / a->samples.size()), 0.01);  // not silent: above -40 dBFS
    // Conversion to 16 bits cuts off everything beyond 1, so a higher peak would be heard as
    // distortion.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.2f);
  }
}

TEST_F(GeneratedClips, LoopingClipsJoinEndToStartWithoutAClick) {
  for (const char* name : {"footsteps", "breathing", "clock_tick", "voice_zombie", "voice_knight", "voice_lumika", "music_drone"}) {
    SCOPED_TRACE(name);
    // The reference outlives the clip() result it came from, which relies on the audio system
    // keeping its own hold on the clip.
    const auto& s = audio().clip(name)->samples;
    double steps = 0;
    for (std::size_t i = 1; i < s.size(); ++i) steps += std::abs(s[i] - s[i - 1]);
    const double typical = steps / (s.size() - 1);
    // A loop plays the first sample right after the last, so that jump may be at most about four
    // times the average step between neighbours. With an average of 0.01, a jump of up to 0.0401
    // passes.
    EXPECT_LE(std::abs(s.front() - s.back()), 4 * typical + 1e-4);
  }
}

TEST_F(GeneratedClips, TheAudioSystemHandsOutOneSharedCopyOfEachClip) {
  EXPECT_EQ(audio().clip("coin"), audio().clip("coin"));
  EXPECT_EQ(audio().clip("nothing"), nullptr);
}

TEST_F(GeneratedClips, ExportWritesAWaveFileForEveryClip) {
  // One folder per process: two checkouts may run this test at the same time.
  const auto dir = std::filesystem::temp_directory_path() / ("noctara-audio-export-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // The "wav" folder does not exist yet, so the export has to create it.
  platform::export_clips(audio(), (dir / "wav").string());
  for (const std::string& name : generated_clip_names()) {
    SCOPED_TRACE(name);
    std::ifstream f(dir / "wav" / (name + ".wav"), std::ios::binary);
    ASSERT_TRUE(f);
    // The header takes 44 bytes, with the "data" tag at 36 and the data size at 40. A clip of 1000
    // samples has 2000 data bytes and a file of 2044.
    char head[44];
    f.read(head, 44);
    EXPECT_EQ(std::string(head, 4), "RIFF");
    EXPECT_EQ(std::string(head + 36, 4), "data");
    std::uint32_t bytes = 0;
    // The size is stored lowest byte first. The cast to unsigned char keeps bytes of 0x80 and
    // above from being sign-extended into the higher bits.
    for (int i = 0; i < 4; ++i) bytes |= std::uint32_t(static_cast<unsigned char>(head[40 + i])) << (8 * i);
    EXPECT_EQ(bytes, audio().clip(name)->samples.size() * 2);
    EXPECT_EQ(std::filesystem::file_size(dir / "wav" / (name + ".wav")), 44 + bytes);
  }
  std::ofstream(dir / "file") << "x";
  // A plain file stands where the parent folder should be, so "wav" cannot be created and the
  // export must throw rather than fail silently.
  EXPECT_THROW(platform::export_clips(audio(), (dir / "file" / "wav").string()), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace audio_test
