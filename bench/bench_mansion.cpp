// The mansion (scenes/scene_mansion.json, built from the floor plans by FloorPlan):
//  - the headless frame of a level-5 run (collect, zombies: 3 enemies) with the enemies awake and walking;
//  - the load of the scene, navmesh bake included, into a fresh engine and as a scene change;
//  - the windowed frame at 1136x640 on the software GL driver, beside an empty frame (one camera drawing nothing).
//
// The enemies are woken the way a run wakes them: the player is moved out of "enemy_start_area" (a few metres
// north, into the stair hall) and the engine steps, so the area's trigger exit fires. The player then stands
// still, and the enemies' routes bring them by: they see the player, chase and catch. A catch stops every
// enemy's agent; the frame after it the run is set up again outside the timed frames, so the game-over wait
// and the load of scene_gameover are never timed. Counters: "restarts" (catches) and "chasing" (the share
// of timed frames in which at least one enemy was chasing).
//
// The GL driver reads LP_NUM_THREADS from the environment of the command; this program does not set it.
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "enemy/enemy_controller.h"
#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/camera.h"
#include "state/gm.h"
#include "offscreen_drivers.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kWidth = 1136, kHeight = 640;

platform::EngineConfig mansion_config(bool windowed) {
  platform::EngineConfig config;
  config.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
  config.seeded = true;
  config.seed = 1;
  config.headless = !windowed;
  config.window_width = kWidth;
  config.window_height = kHeight;
  return config;
}

/// The run the title would start: level 5, collect, zombies.
void choose_level5_run() {
  game::GM::reset();
  game::GM::lang = "en";
  game::GM::game_level = 5;
  game::GM::game_mode = "collect";
  game::GM::game_enemy = "zombie";
}

/// A mansion run under way: opened, the player out of the start area, the enemies walking for two seconds.
struct MansionRun {
  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;
  int restarts = 0;
  long frames = 0, chasing_frames = 0;
  std::string error;
  std::vector<platform::NavAgent*> agents;
  std::vector<game::EnemyController*> controllers;

  explicit MansionRun(bool windowed) {
    game::register_all(registry);
    engine = std::make_unique<platform::Engine>(mansion_config(windowed), registry);
    set_up();
  }

  void set_up() {
    choose_level5_run();
    engine->open_scene("scene_mansion");
    engine->step(kFrame);  // the starts: spawners, enemies, camera
    platform::Object* player = engine->scene().find("player");
    if (!player) {
      error = "no player in scene_mansion";
      return;
    }
    // North (-z) out of the start room through its opening, onto the stair hall's carpet.
    player->transform().set_position(player->transform().position() + platform::Vec3(-3, 0, -6));
    for (int i = 0; i < 60; ++i) engine->step(kFrame);  // two seconds: the area's exit wakes the enemies
    if (engine->scene().find("enemy_start_area")) error = "the enemies were not woken (start area still there)";
    agents.clear();
    controllers.clear();
    for (platform::Object* e : engine->scene().find_all_with_tag("Enemy")) {
      auto* agent = e->get<platform::NavAgent>();
      if (!agent || agent->speed() <= 0) error = "an enemy is not walking";
      agents.push_back(agent);
      controllers.push_back(e->get<game::EnemyController>());
    }
    if (agents.empty()) error = "no enemies";
  }

  /// After a timed frame: counts a chase; true once the player has been caught (every agent stopped).
  bool caught() {
    ++frames;
    bool chasing = false, stopped = true;
    for (std::size_t i = 0; i < agents.size(); ++i) {
      if (agents[i] && agents[i]->speed() > 0) stopped = false;
      if (controllers[i] && controllers[i]->FindPlayer()) chasing = true;
    }
    chasing_frames += chasing;
    return stopped || engine->scene().name() != "scene_mansion";
  }

  /// Sets the run up again after a catch; call with timing paused.
  void restart() {
    ++restarts;
    set_up();
  }

  void report(benchmark::State& state) {
    state.counters["enemies"] = static_cast<double>(agents.size());
    state.counters["restarts"] = restarts;
    state.counters["chasing"] = frames ? double(chasing_frames) / double(frames) : 0.0;
  }
};

void BM_MansionHeadlessFrame(benchmark::State& state) {
  MansionRun run(false);
  if (!run.error.empty()) {
    state.SkipWithError(run.error.c_str());
    return;
  }
  for (auto _ : state) {
    run.engine->step(kFrame);
    if (run.caught()) {
      state.PauseTiming();
      run.restart();
      state.ResumeTiming();
    }
  }
  run.report(state);
}
BENCHMARK(BM_MansionHeadlessFrame)->Unit(benchmark::kMicrosecond);

/// Engine::open_scene("scene_mansion") into a fresh engine; making and destroying the engine are not timed.
void BM_MansionLoadFreshEngine(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  for (auto _ : state) {
    state.PauseTiming();
    {
      platform::Engine engine(mansion_config(false), registry);
      choose_level5_run();
      state.ResumeTiming();
      engine.open_scene("scene_mansion");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MansionLoadFreshEngine)->Unit(benchmark::kMillisecond);

/// Engine::open_scene("scene_mansion") over a mansion that has run a frame: the old scene's teardown is timed too.
void BM_MansionLoadSceneChange(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  platform::Engine engine(mansion_config(false), registry);
  choose_level5_run();
  engine.open_scene("scene_mansion");
  for (auto _ : state) {
    state.PauseTiming();
    engine.step(kFrame);
    choose_level5_run();
    state.ResumeTiming();
    engine.open_scene("scene_mansion");
  }
}
BENCHMARK(BM_MansionLoadSceneChange)->Unit(benchmark::kMillisecond);

/// One windowed frame: Engine::step (logic, render, swap), then glFinish so the driver's work is inside it.
void windowed_step(platform::Engine& engine) {
  engine.step(kFrame);
  glFinish();
}

void BM_MansionWindowedFrame(benchmark::State& state) {
  MansionRun run(true);
  if (!run.error.empty()) {
    state.SkipWithError(run.error.c_str());
    return;
  }
  windowed_step(*run.engine);
  for (auto _ : state) {
    windowed_step(*run.engine);
    if (run.caught()) {
      state.PauseTiming();
      run.restart();
      state.ResumeTiming();
    }
  }
  run.report(state);
}
BENCHMARK(BM_MansionWindowedFrame)->Unit(benchmark::kMillisecond);

/// The floor: the same windowed engine with a scene of one camera that draws nothing.
void BM_EmptyWindowedFrame(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  platform::Engine engine(mansion_config(true), registry);
  platform::Object& eye = engine.scene().create("Main Camera");
  eye.set_tag("MainCamera");
  eye.add<platform::Camera>().set_culling_mask(0);
  windowed_step(engine);
  for (auto _ : state) windowed_step(engine);
}
BENCHMARK(BM_EmptyWindowedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  use_offscreen_drivers();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
