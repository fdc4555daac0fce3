/*
 * Binds the operation name "onOk" to a plain scene change.
 */
#include "frontend/bt_ok.h"

#include "platform/core/engine.h"

namespace game {

void BtOk::declare(platform::ClassBuilder<BtOk>& c) { c.op("onOk", &BtOk::onOk); }

void BtOk::onOk() { engine().load_scene("scene_rule"); }

}  // namespace game
