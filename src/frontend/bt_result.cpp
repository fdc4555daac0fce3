/*
 * Binds the operation name "onResult" to a scene change; no result is computed here.
 */
#include "frontend/bt_result.h"

#include "platform/core/engine.h"

namespace game {

void BtResult::declare(platform::ClassBuilder<BtResult>& c) { c.op("onResult", &BtResult::onResult); }

void BtResult::onResult() { engine().load_scene("scene_gameclear"); }

}  // namespace game
