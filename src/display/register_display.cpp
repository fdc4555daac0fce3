/*
 * Enters the display behaviours in the registry it is handed, each under its class name as a
 * string, with rotator in lower case like its class.
 */
#include "display/low_resolution_camera.h"
#include "display/rotator.h"
#include "display/set_fps.h"
#include "display/show_pc_obj.h"
#include "display/show_sp_obj.h"
#include "game/register_game.h"
#include "platform/core/registry.h"

namespace game {

void register_display(platform::Registry& r) {
  r.add_declared<LowResolutionCamera>("LowResolutionCamera");
  r.add_declared<SetFps>("SetFps");
  r.add_declared<ShowPcObj>("ShowPcObj");
  r.add_declared<ShowSpObj>("ShowSpObj");
  r.add_declared<rotator>("rotator");
}

}  // namespace game
