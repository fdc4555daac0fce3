// What a screen's texts cost in the first frame that draws them: the title's canvases (Japanese, as a fresh
// save starts) drawn once by a fresh engine whose font has been read, as the window's opening gives it time
// to be. The draw lays the canvases out and rasterises every text; nothing is sent to a GPU.
#include <chrono>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/render/draw2d.h"
#include "platform/ui/ui_system.h"
#include "state/gm.h"

namespace {

struct CountingDraw : platform::Draw2D {
  int quads = 0;
  void draw(const platform::Quad2D&) override { ++quads; }
};

void BM_TitleCanvasesFirstDraw(benchmark::State& state) {
  platform::Registry registry;
  game::register_all(registry);
  int texts = 0, quads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::EngineConfig config;
    config.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
    auto engine = std::make_unique<platform::Engine>(config, registry);
    game::GM::reset();
    game::GM::lang = "ja";
    engine->open_scene("scene_title");
    engine->step(1.0f / 30);
    engine->ui().open_font(*engine);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the font's read
    CountingDraw out;
    state.ResumeTiming();
    engine->ui().draw(engine->scene(), out, {1136, 640});
    state.PauseTiming();
    texts = engine->ui().texts_rasterised();
    quads = out.quads;
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["texts"] = texts;
  state.counters["quads"] = quads;
}
BENCHMARK(BM_TitleCanvasesFirstDraw)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
