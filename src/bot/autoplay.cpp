/*
 * Passes each frame to the run player in scene_mansion and to the menu player elsewhere, with
 * fresh run state after a scene change.
 */
#include "bot/autoplay.h"

#include "platform/core/engine.h"

namespace bot {

void Autoplay::feed(platform::Engine& engine, platform::Input& in) {
  // Comes before the finished check, so a tap still down is lifted even after the last scene
  // change.
  fingers_.begin_frame(in);
  platform::Scene& scene = engine.scene();
  if (&scene != scene_) {
    scene_ = &scene;
    fingers_.drop_look(in);
    fingers_.stick(in, {0, 0});
    run_ = RunPlayer();
    if (menus_.left_result() && scene.name() == "scene_title") finished_ = true;
  }
  if (finished_) return;
  if (scene.name() == "scene_mansion") run_.play(engine, in, fingers_);
  else menus_.play(engine, in, fingers_);
}

}  // namespace bot
