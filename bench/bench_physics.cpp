// Collision costs in a world of 500 boxes (the two-storey test building and
// crates on both floors): a 30-unit ray cast, one character move, one
// physics step with trigger zones and moving bodies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "../tests/support/test_building.h"
#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace {

using platform::Vec3;
using test_support::TestBuilding;

constexpr int kBoxes = 500;

// A headless engine on the test building, filled up with crates to kBoxes boxes.
struct World {
  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;
  std::mt19937 random{7};

  World() {
    game::register_all(registry);
    engine = std::make_unique<platform::Engine>(platform::EngineConfig{}, registry);
    TestBuilding b = test_support::build_test_building(scene());
    int boxes = static_cast<int>(b.root->children().size());
    std::uniform_real_distribution<float> spread(-9.2f, 9.2f), size(0.3f, 1.2f);
    std::bernoulli_distribution upstairs(0.4);
    for (; boxes < kBoxes; ++boxes) {
      const bool up = upstairs(random);
      Vec3 at{spread(random), 0, up ? std::abs(spread(random)) : spread(random)};
      if (std::abs(at.x + 8) < 2.5f && at.z < 1) at.x += 5;  // keep the stairs clear
      const float floor = up ? TestBuilding::kUpperY : TestBuilding::kGroundY;
      const Vec3 s{size(random), size(random), size(random)};
      test_support::add_box(scene(), *b.root, "Crate", {at.x, floor, at.z}, at + Vec3(s.x, floor + s.y, s.z));
    }
  }
  platform::Scene& scene() { return engine->scene(); }
};

void BM_RayCast30(benchmark::State& state) {
  World w;
  // Sight rays from eye height in random directions, on both floors.
  std::vector<std::pair<Vec3, Vec3>> rays;
  std::uniform_real_distribution<float> spread(-9.5f, 9.5f), angle(0, 6.2832f), tilt(-0.2f, 0.2f);
  for (int i = 0; i < 256; ++i) {
    const float y = (i % 2 ? TestBuilding::kUpperY : TestBuilding::kGroundY) + 1.6f;
    const float a = angle(w.random);
    rays.push_back({{spread(w.random), y, i % 2 ? std::abs(spread(w.random)) : spread(w.random)},
                    {std::cos(a), tilt(w.random), std::sin(a)}});
  }
  platform::PhysicsWorld& physics = w.scene().physics();
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    const auto& [origin, dir] = rays[i++ % rays.size()];
    hits += bool(physics.raycast(origin, dir, 30, platform::kSightMask));
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RayCast30);

void BM_CharacterMove(benchmark::State& state) {
  World w;
  auto& player = w.scene().create("player");
  player.transform().set_position({-5, 0, -8});
  auto& cc = player.add<platform::CharacterController>();
  cc.set_center({0, 0.9f, 0});
  cc.set_height(1.8f);
  // Walks at 3 units a second, turning slowly, falling at 30 as the player does, 30 frames a second.
  constexpr float dt = 1.0f / 30;
  float heading = 0;
  for (auto _ : state) {
    heading += 0.05f;
    cc.move(Vec3(3 * std::cos(heading), -30, 3 * std::sin(heading)) * dt);
  }
  benchmark::DoNotOptimize(cc.is_grounded());
}
BENCHMARK(BM_CharacterMove);

void BM_PhysicsStepWithTriggers(benchmark::State& state) {
  World w;
  // 40 trigger zones, a character and two kinematic bodies walking through them.
  std::uniform_real_distribution<float> spread(-9, 9);
  for (int i = 0; i < 40; ++i) {
    auto& z = w.scene().create("zone");
    z.transform().set_position({spread(w.random), 1, spread(w.random)});
    auto& c = z.add<platform::BoxCollider>();
    c.set_size({1.5f, 2, 1.5f});
    c.set_trigger(true);
  }
  std::vector<platform::Object*> movers;
  for (int i = 0; i < 3; ++i) {
    auto& o = w.scene().create("mover");
    if (i == 0) {
      o.add<platform::CharacterController>().set_center({0, 1, 0});
    } else {
      auto& c = o.add<platform::CapsuleCollider>();
      c.set_center({0, 1, 0});
      c.set_kinematic(true);
    }
    movers.push_back(&o);
  }
  platform::PhysicsWorld& physics = w.scene().physics();
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    for (std::size_t i = 0; i < movers.size(); ++i)
      movers[i]->transform().set_position({8 * std::cos(t + 2.0f * i), 0, 8 * std::sin(t + 2.0f * i)});
    physics.step(0.02f);
  }
}
BENCHMARK(BM_PhysicsStepWithTriggers);

}  // namespace

BENCHMARK_MAIN();
