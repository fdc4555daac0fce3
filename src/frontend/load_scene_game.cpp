#include "frontend/load_scene_game.h"

#include "frontend/load_progress.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"

namespace game {

void LoadSceneGame::declare(platform::ClassBuilder<LoadSceneGame>& c) { c.op("NextScene", &LoadSceneGame::NextScene); }

void LoadSceneGame::start() {
  rule_canvas = find("rule_canvas");
  slider = component_of<platform::Slider>(find("slider"));
  percent = component_of<platform::Text>(find("percent"));
  load_ui = find("bg");
  if (load_ui) load_ui->set_active(false);
}

void LoadSceneGame::NextScene() {
  if (rule_canvas) rule_canvas->set_active(false);
  if (load_ui) load_ui->set_active(true);
  // Started here rather than inside the sequence, so that a scene file that cannot be read fails
  // the frame with its one-line error instead of ending the process from within a coroutine.
  async = &engine().load_scene_async("scene_mansion");
  start_coroutine(loadScene());
}

platform::Task LoadSceneGame::loadScene() {
  // Once done, the mansion has replaced this scene and this sequence with it.
  while (!async->is_done()) {
    const LoadProgress p = LoadProgress::of(async->progress());
    if (slider) slider->set_value(p.bar);
    if (percent) percent->set_text(p.text());
    co_await platform::next_frame();
  }
}

}  // namespace game
