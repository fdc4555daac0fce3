// Headless frame cost of a run with its enemies walking: the enemies' sight
// rays, stuck checks and voices, the camera, the crowd and everything else a
// frame does. A level-5 run has 3 enemies; the stress variant has 30.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "enemy/enemy.h"
#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "state/gm.h"

namespace {

namespace fs = std::filesystem;

// A 40 by 40 hall with walls, route points around it and enemies spread over it;
// the player waits in a closed room in the middle, out of every enemy's sight.
std::string hall(int enemies) {
  std::string s = R"({"objects": [
  {"name": "ground", "position": [0, -0.1, 0], "scale": [40, 0.2, 40], "components": [{"type": "BoxCollider"}]},
  {"name": "room_n", "position": [0, 1.5, 2], "scale": [4, 3, 0.2], "components": [{"type": "BoxCollider"}]},
  {"name": "room_s", "position": [0, 1.5, -2], "scale": [4, 3, 0.2], "components": [{"type": "BoxCollider"}]},
  {"name": "room_e", "position": [2, 1.5, 0], "scale": [0.2, 3, 4], "components": [{"type": "BoxCollider"}]},
  {"name": "room_w", "position": [-2, 1.5, 0], "scale": [0.2, 3, 4], "components": [{"type": "BoxCollider"}]},
  {"name": "room_top", "position": [0, 3.1, 0], "scale": [4.4, 0.2, 4.4], "components": [{"type": "BoxCollider"}]},
  {"name": "player", "tag": "Player", "position": [0, 0, 0],
   "components": [{"type": "CharacterController", "center": [0, 0.9, 0], "height": 1.8}, {"type": "AudioSource"}, {"type": "Player"}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, 0], "components": [{"type": "Camera"}, {"type": "MainCamera"}]},
  {"name": "message", "components": [{"type": "Text"}, {"type": "CanvasGroup"}, {"type": "Message"}]},
  {"name": "bt_skill", "components": [{"type": "AudioSource"}, {"type": "BtSkill"}]})";
  for (int i = 0; i < 12; ++i) {  // a ring of route points, so that every walk crosses the hall
    const float a = i * 0.5236f;
    s += ",\n  {\"name\": \"route\", \"tag\": \"RoutePoint\", \"layer\": 9, \"position\": [" + std::to_string(16 * std::cos(a)) +
         ", 0, " + std::to_string(16 * std::sin(a)) +
         "], \"components\": [{\"type\": \"BoxCollider\", \"is_trigger\": true, \"size\": [0.6, 2, 0.6]}, {\"type\": \"RoutePoint\"}]}";
  }
  for (int i = 0; i < enemies; ++i) {
    const float x = -15 + (i % 6) * 6.0f, z = -15 + (i / 6) * 7.5f;  // a grid that keeps clear of the room
    s += ",\n  {\"template\": \"zombie\", \"position\": [" + std::to_string(x) + ", 0, " + std::to_string(z) + "]}";
  }
  return s + "\n]}";
}

struct Run {
  fs::path dir;
  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;
  explicit Run(int enemies) {
    dir = fs::temp_directory_path() / ("noctara-bench-enemies-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(NOCTARA_SOURCE_DIR) / "scenes/templates", dir / "templates");
    std::ofstream(dir / "scene_hall.json") << hall(enemies);
    game::GM::reset();
    game::GM::game_level = 5;
    game::GM::game_mode = "collect";
    game::GM::game_enemy = "zombie";
    game::GM::lang = "en";
    game::register_all(registry);
    platform::EngineConfig config;
    config.scenes_dir = dir.string();
    engine = std::make_unique<platform::Engine>(config, registry);
    engine->open_scene("scene_hall");
    engine->step(1.0f / 30);
    for (platform::Object* e : engine->scene().find_all_with_tag("Enemy"))
      e->get<platform::NavAgent>()->set_speed(e->get<game::Enemy>()->MySpeed());
    for (int i = 0; i < 60; ++i) engine->step(1.0f / 30);  // under way
  }
  ~Run() {
    engine.reset();
    fs::remove_all(dir);
  }
};

void BM_RunFrame(benchmark::State& state) {
  Run run(static_cast<int>(state.range(0)));
  for (auto _ : state) run.engine->step(1.0f / 30);
  state.counters["enemies"] = static_cast<double>(run.engine->scene().find_all_with_tag("Enemy").size());
}
BENCHMARK(BM_RunFrame)->Arg(3)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
