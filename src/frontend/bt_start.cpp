/*
 * Binds the operation name "onStart" to a direct scene change, without saving anything.
 */
#include "frontend/bt_start.h"

#include "platform/core/engine.h"

namespace game {

void BtStart::declare(platform::ClassBuilder<BtStart>& c) { c.op("onStart", &BtStart::onStart); }

void BtStart::onStart() { engine().load_scene("scene_mansion"); }

}  // namespace game
