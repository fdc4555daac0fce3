#include "display/set_fps.h"

#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"

namespace game {

void SetFps::declare(platform::ClassBuilder<SetFps>& c) { c.field("game_speed_up", &SetFps::game_speed_up); }

void SetFps::awake() { engine().time().target_frame_rate = game_speed_up ? 60 : 30; }

}  // namespace game
