// The mansion (scenes/scene_mansion.json, built from the floor plans by FloorPlan):
//  - the headless frame of a level-5 run (collect, zombies) with the enemies awake and walking, with the level's
//    3 enemies and with 1, 10, 30 and 100, to show what each enemy adds;
//  - the load of the scene, navmesh bake included, into a fresh engine and as a scene change;
//  - the windowed frame at 1136x640 on the software GL driver, beside an empty frame (one camera drawing nothing)
//    and a bare GL loop drawing the same run's 3D frames by plain GL calls (no engine renderer, no HUD); the
//    game's frame and the bare loop take turns in one process over the same 900 frames, so that their ratio
//    compares two ways of drawing the same views.
//
// A run's millisecond tick follows the game clock, so that every run (of any build, windowed or headless) plays
// the same frames; in the windowed cases the counter "eye_travel_m" shows it.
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

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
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
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/draw_order.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_resources.h"
#include "platform/render/light_selection.h"
#include "platform/render/mesh_library.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shaders.h"
#include "platform/render/texture_library.h"
#include "platform/render/window.h"
#include "run/make_enemy.h"
#include "state/gm.h"
#include "bare_gl_target.h"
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
  config.keeps_frames = false;  // as the game runs without --screenshot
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
  double eye_travel = 0;  // how far the main camera moved over the timed frames: equal when two loops saw the same frames
  long eye_frames = 0;
  platform::Vec3 last_eye{0};
  std::string error;
  std::vector<platform::NavAgent*> agents;
  std::vector<game::EnemyController*> controllers;

  /// The millisecond tick follows the game clock, as in a seeded game, so that every run of the program (and of
  /// another build), windowed or headless, plays the same frames.
  explicit MansionRun(bool windowed, int enemies = 0) : enemies(enemies) {
    game::register_all(registry);
    engine = std::make_unique<platform::Engine>(mansion_config(windowed), registry);
    engine->app().set_simulated_ticks([e = engine.get()] { return 1u + static_cast<std::uint32_t>(e->time().unscaled_time * 1000); });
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

  /// After a timed frame of the windowed comparison: adds how far the main camera moved.
  void follow_eye() {
    if (const platform::Camera* eye = platform::Camera::main(engine->scene())) {
      const platform::Vec3 at = eye->transform().position();
      if (eye_frames++ > 0) eye_travel += glm::distance(at, last_eye);
      last_eye = at;
    }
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

/// CPU time of every thread of the process, the driver's raster threads included, in milliseconds. On a shared
/// machine a frame's wall time follows the other programs' load; the work the frame made the threads do does not.
double process_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

/// Adds up the wall time and the process's CPU time over the timed frames; the CPU time is reported per frame as
/// "all_threads_cpu_ms".
struct FrameTimes {
  double wall_ms = 0, cpu_ms = 0;
  long frames = 0;
  template <class Frame>
  void time(Frame&& frame) {
    const double cpu = process_cpu_ms();
    const auto start = std::chrono::steady_clock::now();
    frame();
    wall_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpu_ms += process_cpu_ms() - cpu;
    ++frames;
  }
  double per_frame(double total) const { return frames ? total / double(frames) : 0.0; }
  void report(benchmark::State& state) const { state.counters["all_threads_cpu_ms"] = per_frame(cpu_ms); }
};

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
  FrameTimes times;
  for (auto _ : state) {
    times.time([&] { windowed_step(*run.engine); });
    run.follow_eye();
    if (run.caught()) {
      state.PauseTiming();
      run.restart();
      state.ResumeTiming();
    }
  }
  run.report(state);
  state.counters["eye_travel_m"] = run.eye_travel;
  times.report(state);
}
BENCHMARK(BM_MansionWindowedFrame)->Iterations(900)->Unit(benchmark::kMillisecond);

/// The mansion's 3D frames drawn by plain GL calls from a headless run of the same set-up (same seed, same steps):
/// what the main camera sees, each mesh with the lights the engine would give it, into a target the size of the
/// low-resolution camera's picture, copied once onto the window. The engine adds the HUD.
struct BareGlMansion {
  std::unique_ptr<platform::Window> window = platform::Window::open(kWidth, kHeight, "bench", platform::GlApi::Desktop33);
  platform::GlProgram lit{platform::lit_shader(), platform::GlApi::Desktop33};
  platform::GpuResources gpu;  // uploads once; no part of a frame
  BareGlTarget target;
  platform::DrawOrder order;
  int u_model = lit.uniform("u_model"), u_normal = lit.uniform("u_normal_matrix"),
      u_scale = lit.uniform("u_object_scale"), u_uv = lit.uniform("u_uv_scale"),
      u_tiling = lit.uniform("u_world_tiling"), u_color = lit.uniform("u_color"), u_emission = lit.uniform("u_emission");

  void set_model(const platform::Mat4& model) {
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(u_model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(u_normal, 1, GL_FALSE, &normal[0][0]);
  }
  void frame(platform::Scene& scene) {
    const platform::Camera* cam = platform::Camera::main(scene);
    if (!cam || !cam->target_texture()) return;
    target.fit(cam->target_texture()->width(), cam->target_texture()->height());
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, target.width, target.height);
    const platform::Color bg = cam->background();
    glClearColor(bg.r, bg.g, bg.b, bg.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    lit.use();
    const platform::Mat4 view_proj = cam->projection_matrix(float(target.width) / float(target.height)) * cam->view_matrix();
    glUniformMatrix4fv(lit.uniform("u_view_proj"), 1, GL_FALSE, &view_proj[0][0]);
    const platform::Vec3 eye = cam->transform().position();
    glUniform3fv(lit.uniform("u_camera_position"), 1, &eye.x);
    const std::vector<platform::LightInfo> lights = platform::gather_lights(scene);
    const platform::Atmosphere air = platform::atmosphere_for(lights);
    glUniform3fv(lit.uniform("u_ambient"), 1, &air.ambient.x);
    glUniform3fv(lit.uniform("u_fog_color"), 1, &air.fog_color.x);
    glUniform1f(lit.uniform("u_fog_density"), air.fog_density);
    glUniform1f(lit.uniform("u_brightness"), cam->brightness());
    glUniform1i(lit.uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // The view volume's planes, to draw only what the camera sees, as the engine does.
    const auto row = [&](int i) { return platform::Vec4(view_proj[0][i], view_proj[1][i], view_proj[2][i], view_proj[3][i]); };
    std::array<platform::Vec4, 6> planes{row(3) + row(0), row(3) - row(0), row(3) + row(1),
                                         row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    for (platform::Vec4& p : planes) p /= glm::length(platform::Vec3(p));
    // Nearest first, as the engine draws them.
    order.clear();
    for (platform::MeshRenderer* mr : scene.all_of<platform::MeshRenderer>()) {
      const platform::Object& o = mr->object();
      if (!((static_cast<unsigned>(cam->culling_mask()) >> o.layer()) & 1u) || !mr->active_and_enabled()) continue;
      const platform::MeshData* mesh = platform::find_mesh(mr->mesh);
      if (!mesh) continue;
      const platform::Mat4 model = o.transform().world_matrix();
      const platform::Vec3 scale = o.transform().lossy_scale();
      const platform::Vec3 centre(model * platform::Vec4(mesh->bounds_center, 1));
      const float radius = mesh->bounds_radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
      if (std::none_of(planes.begin(), planes.end(), [&](const platform::Vec4& p) { return glm::dot(platform::Vec3(p), centre) + p.w < -radius; }))
        order.add({mr, mesh, model, scale, centre, radius});
    }
    std::array<int, platform::kMaxLightsPerDraw> chosen{}, bound{};
    int bound_count = -1;
    order.draw_nearest_first(eye, [&](const platform::SeenMesh& s) {
      const platform::MeshRenderer* mr = s.renderer;
      const platform::MeshData* mesh = s.mesh;
      const platform::Mat4& model = s.model;
      const platform::Vec3& scale = s.scale;
      const platform::Object& o = mr->object();
      const int count = platform::select_lights(lights, s.centre, s.radius, chosen);
      if (count != bound_count || !std::equal(chosen.begin(), chosen.begin() + count, bound.begin())) {
        platform::bind_lights(lit, lights, chosen, count);
        bound = chosen;
        bound_count = count;
      }
      glBindVertexArray(gpu.mesh(*mesh).vao);
      glBindTexture(GL_TEXTURE_2D, gpu.texture(mr->texture.empty() ? nullptr : platform::find_texture(mr->texture)));
      glUniform3fv(u_scale, 1, &scale.x);
      glUniform2fv(u_uv, 1, &mr->uv_scale.x);
      glUniform1f(u_tiling, mesh->world_tiling ? 1.0f : 0.0f);
      glUniform4f(u_color, mr->color.r, mr->color.g, mr->color.b, mr->color.a);
      glUniform3f(u_emission, mr->emission.r, mr->emission.g, mr->emission.b);
      const auto* anim = mesh->parts.size() > 1 ? o.get<platform::Animator>() : nullptr;
      if (!anim || anim->controller != "figure") {
        set_model(model);
        glDrawElements(GL_TRIANGLES, GLsizei(mesh->indices.size()), GL_UNSIGNED_INT, nullptr);
        return;
      }
      for (const platform::MeshPart& part : mesh->parts) {
        const platform::Pose& pose = anim->pose();
        set_model(model * glm::translate(platform::Mat4(1), pose.offset + part.pivot) * glm::mat4_cast(pose[part.part]) *
                  glm::translate(platform::Mat4(1), -part.pivot));
        glDrawElements(GL_TRIANGLES, GLsizei(part.index_count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::uintptr_t(part.first_index) * sizeof(std::uint32_t)));
      }
    });
    target.copy_to_window(kWidth, kHeight);
    window->swap();
    glFinish();
  }
};

/// The game's windowed frame against the bare GL loop drawing the same frames, in one process, taking turns a
/// second (30 frames) at a time: on a shared machine whose speed drifts from one second to the next, both sides
/// are slowed alike. Each side has its own window and GL context (the driver's raster threads serve both), and
/// its own run of the same set-up (the bare loop's logic runs headless, untimed). An iteration is a second of
/// each side; the figures are the counters: per frame, "windowed_ms" and "bare_ms" (wall), "windowed_cpu_ms"
/// and "bare_cpu_ms" (all threads), and "ratio", the windowed wall time over the bare one.
void BM_MansionWindowedOverBareGl(benchmark::State& state) {
  constexpr int kTurn = 30;
  auto windowed = std::make_unique<MansionRun>(true);
  auto bare = std::make_unique<BareGlMansion>();  // its context is now the current one
  auto headless = std::make_unique<MansionRun>(false);
  platform::Window& engine_window = *windowed->engine->window();
  const auto finish = [&] {  // each side's GL objects go with its own context current
    bare->window->make_current();
    bare.reset();
    engine_window.make_current();
    windowed.reset();
  };
  const std::string error = !windowed->error.empty() ? windowed->error : headless->error;
  if (!error.empty()) {
    finish();
    state.SkipWithError(error.c_str());
    return;
  }
  engine_window.make_current();
  windowed_step(*windowed->engine);
  bare->window->make_current();
  headless->engine->step(kFrame);
  bare->frame(headless->engine->scene());  // the raster threads it shares were kept apart by the engine's renderer
  FrameTimes engine_side, bare_side;
  for (auto _ : state) {
    engine_window.make_current();
    for (int i = 0; i < kTurn; ++i) {
      engine_side.time([&] { windowed_step(*windowed->engine); });
      windowed->follow_eye();
      if (windowed->caught()) {
        state.PauseTiming();
        windowed->restart();
        state.ResumeTiming();
      }
    }
    bare->window->make_current();
    for (int i = 0; i < kTurn; ++i) {
      state.PauseTiming();
      headless->engine->step(kFrame);
      const bool caught = headless->caught();
      state.ResumeTiming();
      bare_side.time([&] { bare->frame(headless->engine->scene()); });
      headless->follow_eye();
      if (caught) {
        state.PauseTiming();
        headless->restart();
        state.ResumeTiming();
      }
    }
  }
  state.counters["windowed_ms"] = engine_side.per_frame(engine_side.wall_ms);
  state.counters["bare_ms"] = bare_side.per_frame(bare_side.wall_ms);
  state.counters["windowed_cpu_ms"] = engine_side.per_frame(engine_side.cpu_ms);
  state.counters["bare_cpu_ms"] = bare_side.per_frame(bare_side.cpu_ms);
  state.counters["ratio"] = bare_side.wall_ms > 0 ? engine_side.wall_ms / bare_side.wall_ms : 0.0;
  // The same frames on both sides: these match.
  state.counters["eye_travel_m"] = windowed->eye_travel;
  state.counters["bare_eye_travel_m"] = headless->eye_travel;
  state.counters["restarts"] = windowed->restarts;
  finish();
}
BENCHMARK(BM_MansionWindowedOverBareGl)->Iterations(30)->Unit(benchmark::kMillisecond);

/// The floor: the same windowed engine with a scene of one camera that draws nothing.
void BM_EmptyWindowedFrame(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  platform::Engine engine(mansion_config(true), registry);
  platform::Object& eye = engine.scene().create("Main Camera");
  eye.set_tag("MainCamera");
  eye.add<platform::Camera>().set_culling_mask(0);
  windowed_step(engine);
  FrameTimes times;
  for (auto _ : state) times.time([&] { windowed_step(engine); });
  times.report(state);
}
BENCHMARK(BM_EmptyWindowedFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
