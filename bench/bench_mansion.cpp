// The mansion (scenes/scene_mansion.json, built from the floor plans by FloorPlan):
//  - the headless frame of a level-5 run (collect, zombies) with the enemies awake and walking, with the level's
//    3 enemies and with 1, 10, 30 and 100, to show what each enemy adds;
//  - the load of the scene, navmesh bake included, into a fresh engine and as a scene change;
//  - the windowed frame at 1136x640 on the software GL driver, beside an empty frame (one camera drawing nothing).
//
// The enemies are woken the way a run wakes them: the player is moved out of "enemy_start_area" (a few metres
// north, into the stair hall) and the engine steps, so the area's trigger exit fires. The player then stands
// still, and the enemies' routes bring them by: they see the player, chase and catch. A catch stops every
// enemy's agent; the frame after it the run is set up again outside the timed frames, so the game-over wait
// and the load of scene_gameover are never timed. Counters: "restarts" (catches) and "chasing" (enemies
// chasing the player in a timed frame, on average).
//
// More enemies than the level's are zombies placed on route points before the first frame, so the run's
// start finds them as it finds the spawners' enemies; fewer are had by switching spawners off.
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
#include "run/make_enemy.h"
#include "state/gm.h"
#include "offscreen_drivers.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kWidth = 1136, kHeight = 640;
// Where the player stands from its start: north (-z) out of the start room through its opening, onto the
// stair hall's carpet.
const platform::Vec3 kStand(-3, 0, -6);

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
  int enemies;  // 0: the level's own
  int restarts = 0;
  long frames = 0, chasers = 0;
  std::string error;
  std::vector<platform::NavAgent*> agents;
  std::vector<game::EnemyController*> controllers;

  explicit MansionRun(bool windowed, int enemies = 0) : enemies(enemies) {
    game::register_all(registry);
    engine = std::make_unique<platform::Engine>(mansion_config(windowed), registry);
    set_up();
  }

  /// Before the first frame: switches spawners off, or adds zombies on route points, to make `enemies`.
  void make_enemies() {
    platform::Scene& scene = engine->scene();
    int count = 0;
    for (platform::Object* point : scene.find_all_with_tag("EnemyPoint")) {
      auto* spawner = point->get<game::MakeEnemy>();
      if (!spawner || !spawner->enabled()) continue;
      if (count < enemies) ++count;
      else spawner->set_enabled(false);
    }
    // Out of sight of where the player will stand, so that they are woken before they come by.
    const platform::Object* player = scene.find("player");
    std::vector<platform::Object*> routes;
    for (platform::Object* r : scene.find_all_with_tag("RoutePoint"))
      if (!player || glm::distance(r->transform().position(), player->transform().position() + kStand) > 15) routes.push_back(r);
    const platform::Template& zombie = engine->templates().get("zombie");
    for (std::size_t i = 0; count < enemies && !routes.empty(); ++count, ++i)
      scene.instantiate(zombie, routes[(i * 7) % routes.size()]->transform().position(), platform::Quat(1, 0, 0, 0));
  }

  /// Opens the run and wakes the enemies; a crowd of them may catch the player before they are all woken, and
  /// the run is then set up again (the random draws differ each time).
  void set_up() {
    for (int attempt = 0; attempt < 10; ++attempt)
      if (try_set_up() || !error.empty()) return;
    error = "the player was caught during every set-up";
  }

  /// False when the player was caught during the set-up.
  bool try_set_up() {
    choose_level5_run();
    engine->open_scene("scene_mansion");
    if (enemies > 0) make_enemies();
    engine->step(kFrame);  // the starts: spawners, enemies, camera
    platform::Object* player = engine->scene().find("player");
    if (!player) {
      error = "no player in scene_mansion";
      return false;
    }
    player->transform().set_position(player->transform().position() + kStand);
    for (int i = 0; i < 60; ++i) engine->step(kFrame);  // two seconds: the area's exit wakes the enemies
    if (engine->scene().find("enemy_start_area")) error = "the enemies were not woken (start area still there)";
    agents.clear();
    controllers.clear();
    bool walking = false;
    for (platform::Object* e : engine->scene().find_all_with_tag("Enemy")) {
      auto* agent = e->get<platform::NavAgent>();
      if (!agent) error = "an enemy has no agent";
      else walking = walking || agent->speed() > 0;
      agents.push_back(agent);
      controllers.push_back(e->get<game::EnemyController>());
    }
    if (agents.empty()) error = "no enemies";
    return walking;  // a catch stops them all
  }

  /// After a timed frame: counts the chasers; true once the player has been caught (every agent stopped).
  bool caught() {
    ++frames;
    bool stopped = true;
    for (std::size_t i = 0; i < agents.size(); ++i) {
      if (agents[i] && agents[i]->speed() > 0) stopped = false;
      if (controllers[i] && controllers[i]->FindPlayer()) ++chasers;
    }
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
    state.counters["chasing"] = frames ? double(chasers) / double(frames) : 0.0;
  }
};

void BM_MansionHeadlessFrame(benchmark::State& state) {
  MansionRun run(false, static_cast<int>(state.range(0)));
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
BENCHMARK(BM_MansionHeadlessFrame)->ArgName("enemies")->Arg(1)->Arg(3)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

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

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
