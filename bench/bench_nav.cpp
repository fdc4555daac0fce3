// Navigation costs: one crowd update with 3 and 30 walking agents, and the
// navmesh bake of the two-storey test building, whole and stage by stage.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/support/test_building.h"
#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_bake.h"
#include "platform/nav/nav_mesh_settings.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/collider.h"

namespace {

using platform::Vec3;

// A headless engine on the test building.
struct Level {
  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;
  Level() {
    game::register_all(registry);
    engine = std::make_unique<platform::Engine>(platform::EngineConfig{}, registry);
    test_support::build_test_building(engine->scene());
  }
  platform::Scene& scene() { return engine->scene(); }
};

// Agents pace between two points each, across both floors and up and down the stairs.
struct Walker {
  platform::NavAgent* agent;
  Vec3 a, b;
};

Vec3 spot(int i) {
  // Spread over the upper floor (z 1..9) and the ground floor west of the inner wall (z -9..-1).
  const float x = -8.5f + static_cast<float>((i * 7) % 10);
  const float z = 1.0f + static_cast<float>((i * 3) % 9);
  return (i % 2) ? Vec3(x, 3, z) : Vec3(x * 0.5f - 4, 0, -z);
}

void BM_CrowdUpdate(benchmark::State& state) {
  Level level;
  level.scene().nav().bake();
  std::vector<Walker> walkers;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto& o = level.scene().create("agent " + std::to_string(i));
    o.transform().set_position(spot(i));
    Walker w{&o.add<platform::NavAgent>(), spot(i), spot(i + n + 1)};
    w.agent->set_destination(w.b);
    walkers.push_back(w);
  }
  platform::NavWorld& nav = level.scene().nav();
  int frame = 0;
  for (auto _ : state) {
    nav.update(1.0f / 30);
    if (++frame % 30 == 0)
      for (Walker& w : walkers)
        if (glm::distance(w.agent->transform().position(), w.agent->destination()) < 0.5f)
          w.agent->set_destination(w.agent->destination() == w.a ? w.b : w.a);
  }
}
BENCHMARK(BM_CrowdUpdate)->Arg(3)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_NavMeshBake(benchmark::State& state) {
  Level level;
  for (auto _ : state) level.scene().nav().bake();
}
BENCHMARK(BM_NavMeshBake)->Unit(benchmark::kMillisecond);

// The same bake with each Recast stage's share, in milliseconds per bake.
void BM_NavMeshBakeStages(benchmark::State& state) {
  Level level;
  platform::NavGeometry geometry;
  for (const auto& o : level.scene().objects())
    if (const auto* box = o->get<platform::BoxCollider>())
      geometry.add_box(o->transform().world_matrix(), box->center(), box->size());
  platform::NavBakeTimes sum;
  std::string error;
  for (auto _ : state) {
    const platform::BakedNavMesh baked = platform::bake_nav_mesh(geometry, platform::NavBakeSettings{}, error);
    sum.rasterize += baked.times.rasterize;
    sum.filter += baked.times.filter;
    sum.regions += baked.times.regions;
    sum.polygons += baked.times.polygons;
    sum.detour += baked.times.detour;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rasterize_ms"] = sum.rasterize / n;
  state.counters["filter_ms"] = sum.filter / n;
  state.counters["regions_ms"] = sum.regions / n;
  state.counters["polygons_ms"] = sum.polygons / n;
  state.counters["detour_ms"] = sum.detour / n;
  state.counters["triangles"] = geometry.triangle_count();
}
BENCHMARK(BM_NavMeshBakeStages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
