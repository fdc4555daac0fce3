// Core costs: one engine frame of a busy scene, and a save of the whole game state.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/prefs/pref_store.h"
#include "state/gm.h"

namespace {

/// The least a behaviour can do in a frame.
class Ticker : public platform::Behaviour {
 public:
  void update() override { benchmark::DoNotOptimize(++ticks); }
  int ticks = 0;
};

/// A ticker that also runs a sequence resuming every frame.
class SequenceTicker : public Ticker {
 public:
  void start() override { start_coroutine(loop()); }

 private:
  platform::Task loop() {
    for (;;) {
      ++resumes;
      co_await platform::next_frame();
    }
  }
  int resumes = 0;
};

void BM_FrameWith1000BehavioursAnd100Sequences(benchmark::State& state) {
  platform::Registry registry;
  platform::Engine engine(platform::EngineConfig{}, registry);
  for (int i = 0; i < 1000; ++i) {
    platform::Object& o = engine.scene().create("ticker" + std::to_string(i));
    if (i % 10 == 0)
      o.add<SequenceTicker>();
    else
      o.add<Ticker>();
  }
  engine.step(1.0f / 30);  // Starts run once, outside the measured frames.
  for (auto _ : state) engine.step(1.0f / 30);
}
BENCHMARK(BM_FrameWith1000BehavioursAnd100Sequences)->Unit(benchmark::kMicrosecond);

void BM_SaveWholeGameStateToFile(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("noctara-bench-" + std::to_string(::getpid()));
  platform::Log log;
  {
    auto prefs = platform::PrefStore::open((dir / "prefs.sqlite").string(), log);
    game::GM::reset();
    game::GM::dataLoad(*prefs);
    game::GM::level_hell = game::GM::mode_help = game::GM::mode_bomb = true;
    game::GM::mode_daylight = game::GM::enemy_knight = game::GM::enemy_lumika = true;
    for (auto _ : state) {
      game::GM::have_coin += 1;  // Every save carries a change, as a real one does.
      game::GM::dataSave(*prefs);
    }
  }
  if (!log.lines().empty()) state.SkipWithError(log.lines().front().c_str());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWholeGameStateToFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
