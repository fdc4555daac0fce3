// The worst frame of a scripted minute of the game that ends in a capture, as a person plays it: the rules
// screen (a level-1 run: collect, one zombie, seeded), its start control, which loads the mansion in the
// background, the player walking the ground floor by an input script until the zombie catches it, the
// game-over wait and scene_gameover, its control back to the title (yes to its question, then the stand-in's
// interstitial), and a second of the title. Every frame is one Engine::step of 1/30 s; windowed, glFinish
// follows it, so the driver's work is inside the frame, and the rest of the frame's time is slept as the game
// holds its frame rate (work on worker threads, such as a background load's navmesh bake, goes on meanwhile).
// Headless frames follow each other at once, as in a headless run of the game.
//
// Frames over 33 ms are listed on stderr with their scene.
//
// Counters: worst_ms (the longest frame), over_33ms (frames longer than 33 ms), frames, worst_frame (the frame
// number of the longest), load_worst_ms and load_worst_frame (the longest frame from the start control's click,
// which shows the loading screen, to the mansion's first drawn frame), and the frame of each turn of the story: mansion_frame (the first frame that ends in
// scene_mansion), capture_frame (the first frame after which the woken enemies stood still again),
// gameover_frame and title_frame (the first frames that end in those scenes).
//
// The GL driver reads LP_NUM_THREADS from the environment of the command; this program does not set it.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "game/input_script.h"
#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/dialog/scripted_dialog.h"
#include "platform/nav/nav_agent.h"
#include "state/gm.h"
#include "offscreen_drivers.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kFramesOnTheTitle = 30;
constexpr int kMostFrames = 90 * 30;  // a run that is never caught stops here and says so

// A second to read the rules, then the start control; a second of the game-over screen, then back to the title.
constexpr const char* kRules = "1.0 click bt_start\n";
constexpr double kSecondsOnGameOver = 1.0;

// From the mansion's first frame: out of the start room, along the stair hall, through rooms of the ground
// floor and back.
constexpr const char* kWalk = R"(
0.5 key_down w
3.0 key_up w
3.0 key_down a
4.0 key_up a
4.0 key_down w
7.0 key_up w
7.0 touch_down 1 900 300
7.2 touch_move 1 1000 300
7.4 touch_up 1 1000 300
7.5 key_down w
12.0 key_up w
12.0 key_down d
13.5 key_up d
13.5 key_down w
20.0 key_up w
20.0 key_down s
24.0 key_up s
24.0 key_down w
40.0 key_up w
40.0 key_down s
46.0 key_up s
46.0 key_down w
52.0 key_up w
52.0 key_down s
58.0 key_up s
58.0 key_down w
70.0 key_up w
)";

// A script's text with every time moved on by `seconds`.
std::string later(const char* script, double seconds) {
  std::istringstream in(script);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const std::size_t space = line.find(' ');
    out << std::stod(line.substr(0, space)) + seconds << line.substr(space) << '\n';
  }
  return out.str();
}

bool enemies_walk(platform::Scene& scene) {
  const auto enemies = scene.find_all_with_tag("Enemy");
  return std::any_of(enemies.begin(), enemies.end(), [](platform::Object* e) {
    auto* agent = e->get<platform::NavAgent>();
    return agent && agent->speed() > 0;
  });
}

void BM_MansionMinuteEndingInACapture(benchmark::State& state) {
  const bool windowed = state.range(0) != 0;
  platform::Registry registry;
  game::register_all(registry);
  double worst = 0, load_worst = 0;
  long over = 0, frames = 0, worst_frame = -1, load_from = -1, load_worst_frame = -1;
  long mansion_frame = -1, capture_frame = -1, gameover_frame = -1, title_frame = -1;
  for (auto _ : state) {
    game::InputScript script;
    std::string error;
    if (!script.parse(kRules, "rules", error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    platform::EngineConfig config;
    config.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
    config.seeded = true;
    config.seed = 11;
    config.headless = !windowed;
    config.first_scene = "scene_rule";
    config.sounds_ahead = true;  // as the game runs
    config.keeps_frames = false;
    platform::Engine engine(config, registry);
    engine.set_dialog(std::make_unique<platform::ScriptedDialog>(true));
    game::GM::reset();
    game::GM::lang = "en";
    game::GM::game_level = 1;
    game::GM::game_mode = "collect";
    game::GM::game_enemy = "zombie";
    // Replayable, as the game's seeded runs: the millisecond tick follows the game clock.
    engine.app().set_simulated_ticks([&engine] { return 11u + static_cast<std::uint32_t>(engine.time().unscaled_time * 1000); });
    engine.add_input_source([&](platform::Input& in) { script.feed(engine, in); });
    engine.open_scene("scene_rule");
    worst = load_worst = 0;
    over = frames = 0;
    load_from = load_worst_frame = -1;
    worst_frame = mansion_frame = capture_frame = gameover_frame = title_frame = -1;
    bool woken = false;
    std::ostringstream slow;
    for (long f = 0; f < kMostFrames; ++f) {
      const auto start = std::chrono::steady_clock::now();
      engine.step(kFrame);
      if (windowed) glFinish();
      const auto spent = std::chrono::steady_clock::now() - start;
      const double ms = std::chrono::duration<double, std::milli>(spent).count();
      ++frames;
      if (ms > worst) {
        worst = ms;
        worst_frame = f;
      }
      const std::string& scene = engine.scene().name();
      if (ms > 33) {
        ++over;
        slow << ' ' << f << ' ' << scene << ' ' << ms << " ms;";
      }
      if (windowed) {
        const auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine.time().target_frame_rate));
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
      if (scene == "scene_mansion") {
        if (mansion_frame < 0) {
          mansion_frame = f;
          script = game::InputScript();
          if (!script.parse(later(kWalk, engine.time().unscaled_time), "walk", error)) {
            state.SkipWithError(error.c_str());
            return;
          }
        }
        const bool walking = enemies_walk(engine.scene());
        if (woken && !walking && capture_frame < 0) capture_frame = f;
        woken = woken || walking;
      }
      if (gameover_frame < 0 && scene == "scene_gameover") {
        gameover_frame = f;
        script = game::InputScript();
        const double at = engine.time().unscaled_time + kSecondsOnGameOver;
        if (!script.parse(std::to_string(at) + " click bt_back_to_title\n", "back", error)) {
          state.SkipWithError(error.c_str());
          return;
        }
      }
      if (title_frame < 0 && scene == "scene_title") title_frame = f;
      if (load_from < 0 && scene == "scene_rule" && engine.scene().find("bg")) load_from = f;  // the loading screen
      if (load_from >= 0 && (mansion_frame < 0 || f <= mansion_frame + 1) && ms > load_worst) {
        load_worst = ms;
        load_worst_frame = f;
      }
      if (title_frame >= 0 && f >= title_frame + kFramesOnTheTitle) break;
    }
    std::fprintf(stderr, "%s frames over 33 ms:%s\n", windowed ? "windowed" : "headless", slow.str().c_str());
    if (gameover_frame < 0 || title_frame < 0) {
      state.SkipWithError("the run did not end in a capture and a return to the title");
      return;
    }
  }
  state.counters["worst_ms"] = worst;
  state.counters["over_33ms"] = static_cast<double>(over);
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["worst_frame"] = static_cast<double>(worst_frame);
  state.counters["load_worst_ms"] = load_worst;
  state.counters["load_worst_frame"] = static_cast<double>(load_worst_frame);
  state.counters["mansion_frame"] = static_cast<double>(mansion_frame);
  state.counters["capture_frame"] = static_cast<double>(capture_frame);
  state.counters["gameover_frame"] = static_cast<double>(gameover_frame);
  state.counters["title_frame"] = static_cast<double>(title_frame);
}
BENCHMARK(BM_MansionMinuteEndingInACapture)
    ->ArgName("windowed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
