// Loading the mansion: the frames of the rules screen's background load (in a fresh engine, and again in one
// that has loaded it before), and the whole load at once; and a scene's first sounds.
//
// The background load must keep every frame short enough for the progress bar to move (target: no frame over
// 50 ms); the whole load says how much work there is to spread.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/register_game.h"
#include "platform/audio/generated_clips.h"
#include "platform/audio/sound_output.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 30;

platform::EngineConfig shipped_game() {
  platform::EngineConfig config;
  config.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
  config.seeded = true;
  return config;
}

/// The title's default choice, which the rules screen and the mansion read.
void choose_default_run() {
  game::GM::game_level = 2;
  game::GM::game_mode = "collect";
  game::GM::game_enemy = "zombie";
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The longest frame, the frame count and the mansion's first frame of loads from the rules screen.
struct LoadFrames {
  double longest = 0, first_frame = 0, frames = 0;
  void report(benchmark::State& state) const {
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["first_mansion_frame_ms"] = first_frame;
  }
};

// One load: the rules screen, its start control, then 1/30 s frames until the mansion is current, each timed,
// and the mansion's first frame. Returns the seconds from the click to the mansion.
double load_from_the_rules_screen(platform::Engine& engine, LoadFrames& out) {
  choose_default_run();
  engine.open_scene("scene_rule");
  engine.step(kFrame);  // the rules screen's starts
  engine.scene().find("bt_start")->get<platform::Button>()->click();
  const auto begin = Clock::now();
  int n = 0;
  while (engine.scene().name() != "scene_mansion") {
    const auto t0 = Clock::now();
    engine.step(kFrame);
    out.longest = std::max(out.longest, milliseconds(Clock::now() - t0));
    ++n;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  const auto t0 = Clock::now();
  engine.step(kFrame);
  out.first_frame = std::max(out.first_frame, milliseconds(Clock::now() - t0));
  out.frames = n;
  return seconds;
}

/// From the click on the rules screen's start control until the mansion is current; each frame timed.
/// Time is the whole load; counters: the longest frame of it, the number of frames, and the mansion's first
/// frame after it takes over (its starts: spawners, counters, the camera).
void BM_RuleScreenBackgroundLoadOfTheMansion(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  LoadFrames frames;
  for (auto _ : state) {
    platform::Engine engine(shipped_game(), registry);
    state.SetIterationTime(load_from_the_rules_screen(engine, frames));
  }
  frames.report(state);
}
BENCHMARK(BM_RuleScreenBackgroundLoadOfTheMansion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// The same load again in an engine that has loaded the mansion once, as a second game after a game over and
/// the title: its clips are made and its bake is kept.
void BM_RuleScreenBackgroundLoadOfTheMansionAgain(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  platform::Engine engine(shipped_game(), registry);
  LoadFrames first, again;
  load_from_the_rules_screen(engine, first);
  for (auto _ : state) state.SetIterationTime(load_from_the_rules_screen(engine, again));
  again.report(state);
}
BENCHMARK(BM_RuleScreenBackgroundLoadOfTheMansionAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// The same scene opened at once, as a start control would.
void BM_OpenTheMansionAtOnce(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  for (auto _ : state) {
    state.PauseTiming();
    {
      platform::Engine engine(shipped_game(), registry);
      choose_default_run();
      // From the same screen as the background load, so that both start with the same clips and meshes made.
      engine.open_scene("scene_rule");
      engine.step(kFrame);
      state.ResumeTiming();
      engine.open_scene("scene_mansion");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTheMansionAtOnce)->Unit(benchmark::kMillisecond)->Iterations(20);

/// Every generated clip started once on a fresh sound device (SDL's dummy driver, OpenAL's null one): what the
/// first frames of scenes spend handing their sounds to the device. Making the clips and the device is not timed.
void BM_FirstPlayOfEveryClip(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::vector<platform::AudioClipRef> clips;
  for (const std::string& name : platform::generated_clip_names()) clips.push_back(platform::generate_clip(name));
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::unique_ptr<platform::SoundOutput> out = platform::SoundOutput::open();
      if (!out) {
        state.SkipWithError("no sound device");
        return;
      }
      state.ResumeTiming();
      for (const platform::AudioClipRef& clip : clips) out->start(clip, 0, {});
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstPlayOfEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
