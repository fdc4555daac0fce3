/*
 * Binds the operation name "onPlay" to a scene change, keeping no state.
 */
#include "frontend/bt_play.h"

#include "platform/core/engine.h"

namespace game {

void BtPlay::declare(platform::ClassBuilder<BtPlay>& c) { c.op("onPlay", &BtPlay::onPlay); }

void BtPlay::onPlay() { engine().load_scene("scene_opening"); }

}  // namespace game
