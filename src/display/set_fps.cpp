#include "display/set_fps.h"

#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"

namespace game {

void SetFps::declare(platform::ClassBuilder<SetFps>& c) { c.field("game_speed_up", &SetFps::game_speed_up); }

void SetFps::awake() { apply(); }

// The scene's speed-up asks for 60 whatever the player chose; otherwise the player's option decides.
void SetFps::apply() { engine().time().target_frame_rate = game_speed_up ? 60 : Options::fps; }

}  // namespace game
