// The worst frames of two scripted runs of the game, as a person plays them. Every frame is one Engine::step of
// 1/30 s; windowed, glFinish follows it, so the driver's work is inside the frame, and the rest of the frame's
// time is slept as the game holds its frame rate (work on worker threads, such as a background load's navmesh
// bake, goes on meanwhile). Headless frames follow each other at once, as in a headless run of the game.
// Frames over 33 ms are listed on stderr with their scene.
//
// A minute that ends in a capture: the rules screen (a level-1 run: collect, one zombie, seeded), its start
// control, which loads the mansion in the background, the player walking the ground floor by an input script
// until the zombie catches it, the game-over wait and scene_gameover, its control back to the title (yes to its
// question, then the stand-in's interstitial), and a second of the title.
//
// A run that ends in an escape: the bot (--autoplay's) plays from the title a level-1 collect run with one
// zombie, with the seed of a game it wins in 43 s of run time, through the escape, its story and the result
// screen, back to the title.
//
// Counters of both: worst_ms (the longest frame), over_33ms (frames longer than 33 ms), frames, worst_frame (the
// frame number of the longest), and the first frame that ends in each scene of the run (mansion_frame...).
// Both also have mansion_first_ms, the longer of the mansion's first two drawn frames (the two after the frame
// that ends in it). The capture's minute also has load_worst_ms and load_worst_frame (the longest frame from the
// start control's click, which shows the loading screen, to the mansion's first drawn frame) and capture_frame
// (the first frame after which the woken enemies stood still again).
//
// The GL driver reads LP_NUM_THREADS from the environment of the command; this program does not set it.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "bot/autoplay.h"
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
constexpr int kMostFramesOfAnEscape = 10 * 60 * 30;
constexpr unsigned kEscapingSeed = 4;  // the bot escapes at 00:43 of run time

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

// Steps the engine a frame at a time as the game's runner does, and keeps the longest frames.
class FrameTimer {
 public:
  explicit FrameTimer(bool windowed) : windowed_(windowed) {}

  // One frame; its time in ms.
  double step(platform::Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    engine.step(kFrame);
    if (windowed_) glFinish();
    const auto spent = std::chrono::steady_clock::now() - start;
    const double ms = std::chrono::duration<double, std::milli>(spent).count();
    if (ms > worst_) {
      worst_ = ms;
      worst_frame_ = frames_;
    }
    if (ms > 33) {
      ++over_;
      slow_ << ' ' << frames_ << ' ' << engine.scene().name() << ' ' << ms << " ms;";
    }
    ++frames_;
    if (windowed_) {
      const auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine.time().target_frame_rate));
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return ms;
  }
  // The frame step() will run next, counted from 0.
  long frame() const { return frames_; }

  void report(benchmark::State& state) const {
    std::fprintf(stderr, "%s frames over 33 ms:%s\n", windowed_ ? "windowed" : "headless", slow_.str().c_str());
    state.counters["worst_ms"] = worst_;
    state.counters["over_33ms"] = static_cast<double>(over_);
    state.counters["frames"] = static_cast<double>(frames_);
    state.counters["worst_frame"] = static_cast<double>(worst_frame_);
  }

 private:
  bool windowed_;
  double worst_ = 0;
  long frames_ = 0, over_ = 0, worst_frame_ = -1;
  std::ostringstream slow_;
};

// The engine as the game's runner makes it, seeded.
platform::EngineConfig game_config(bool windowed, unsigned seed, const char* first_scene) {
  platform::EngineConfig config;
  config.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
  config.seeded = true;
  config.seed = seed;
  config.headless = !windowed;
  config.first_scene = first_scene;
  config.sounds_ahead = true;
  config.keeps_frames = false;
  return config;
}

// Replayable, as the game's seeded runs: the millisecond tick follows the game clock.
void simulate_ticks(platform::Engine& engine) {
  const auto base = static_cast<std::uint32_t>(engine.config().seed);
  engine.app().set_simulated_ticks([&engine, base] { return base + static_cast<std::uint32_t>(engine.time().unscaled_time * 1000); });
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
  for (auto _ : state) {
    game::InputScript script;
    std::string error;
    if (!script.parse(kRules, "rules", error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    platform::Engine engine(game_config(windowed, 11, "scene_rule"), registry);
    engine.set_dialog(std::make_unique<platform::ScriptedDialog>(true));
    game::GM::reset();
    game::GM::lang = "en";
    game::GM::game_level = 1;
    game::GM::game_mode = "collect";
    game::GM::game_enemy = "zombie";
    simulate_ticks(engine);
    engine.add_input_source([&](platform::Input& in) { script.feed(engine, in); });
    engine.open_scene("scene_rule");
    FrameTimer timer(windowed);
    double load_worst = 0, mansion_first = 0;
    long load_from = -1, load_worst_frame = -1;
    long mansion_frame = -1, capture_frame = -1, gameover_frame = -1, title_frame = -1;
    bool woken = false;
    while (timer.frame() < kMostFrames) {
      const long f = timer.frame();
      const double ms = timer.step(engine);
      const std::string& scene = engine.scene().name();
      if (scene == "scene_mansion") {
        if (mansion_frame < 0) {
          mansion_frame = f;
          script = game::InputScript();
          if (!script.parse(later(kWalk, engine.time().unscaled_time), "walk", error)) {
            state.SkipWithError(error.c_str());
            return;
          }
        }
        if (f == mansion_frame + 1 || f == mansion_frame + 2) mansion_first = std::max(mansion_first, ms);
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
    timer.report(state);
    if (gameover_frame < 0 || title_frame < 0) {
      state.SkipWithError("the run did not end in a capture and a return to the title");
      return;
    }
    state.counters["load_worst_ms"] = load_worst;
    state.counters["load_worst_frame"] = static_cast<double>(load_worst_frame);
    state.counters["mansion_first_ms"] = mansion_first;
    state.counters["mansion_frame"] = static_cast<double>(mansion_frame);
    state.counters["capture_frame"] = static_cast<double>(capture_frame);
    state.counters["gameover_frame"] = static_cast<double>(gameover_frame);
    state.counters["title_frame"] = static_cast<double>(title_frame);
  }
}
BENCHMARK(BM_MansionMinuteEndingInACapture)
    ->ArgName("windowed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The bot's game from the title to the title again, through an escape.
void BM_RunEndingInAnEscape(benchmark::State& state) {
  const bool windowed = state.range(0) != 0;
  platform::Registry registry;
  game::register_all(registry);
  for (auto _ : state) {
    platform::Engine engine(game_config(windowed, kEscapingSeed, "scene_title"), registry);
    engine.set_dialog(std::make_unique<platform::ScriptedDialog>(true));
    game::GM::reset();
    game::GM::dataLoad(engine.prefs());
    simulate_ticks(engine);
    bot::Autoplay autoplay(bot::Wish{1, "collect", "zombie"});
    engine.add_input_source([&](platform::Input& in) { autoplay.feed(engine, in); });
    engine.open_scene("scene_title");
    FrameTimer timer(windowed);
    std::map<std::string, long> first_frame;  // of each scene of the run, the title's first after the run
    std::string scenes;
    const platform::Scene* last = nullptr;
    double first_ms = 0, title_again_ms = 0, mansion_first = 0;
    while (timer.frame() < kMostFramesOfAnEscape && !autoplay.finished()) {
      const long f = timer.frame();
      const double ms = timer.step(engine);
      if (f == 0) first_ms = ms;
      if (f > 0 && first_frame.contains("scene_gameclear") && f == first_frame["scene_title"] + 1) title_again_ms = ms;
      if (const auto m = first_frame.find("scene_mansion");
          m != first_frame.end() && (f == m->second + 1 || f == m->second + 2))
        mansion_first = std::max(mansion_first, ms);
      if (&engine.scene() == last) continue;
      last = &engine.scene();
      const std::string& scene = engine.scene().name();
      scenes += " " + scene + "@" + std::to_string(f);
      if (!first_frame.contains(scene) || scene == "scene_title") first_frame[scene] = f;
    }
    for (int n = 0; n < kFramesOnTheTitle; ++n) timer.step(engine);
    timer.report(state);
    std::fprintf(stderr, "scenes:%s\n", scenes.c_str());
    if (!autoplay.finished() || !first_frame.contains("scene_escape")) {
      state.SkipWithError("the bot's run did not end in an escape and a return to the title");
      return;
    }
    state.counters["first_frame_ms"] = first_ms;
    state.counters["title_again_ms"] = title_again_ms;  // the title's first drawn frame after the run
    state.counters["mansion_first_ms"] = mansion_first;
    for (const char* scene : {"scene_mansion", "scene_escape", "scene_gameclear", "scene_title"})
      state.counters[std::string(scene).substr(6) + "_frame"] = static_cast<double>(first_frame[scene]);
  }
}
BENCHMARK(BM_RunEndingInAnEscape)->ArgName("windowed")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
