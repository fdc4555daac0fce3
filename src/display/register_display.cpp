#include "display/low_resolution_camera.h"
#include "display/rotator.h"
#include "display/set_fps.h"
#include "display/show_pc_obj.h"
#include "display/show_sp_obj.h"
#include "game/register_game.h"
#include "platform/core/registry.h"

namespace game {

namespace {
template <class T>
void add(platform::Registry& r, const char* name) {
  auto builder = r.add<T>(name);
  T::declare(builder);
}
}  // namespace

void register_display(platform::Registry& r) {
  add<LowResolutionCamera>(r, "LowResolutionCamera");
  add<SetFps>(r, "SetFps");
  add<ShowPcObj>(r, "ShowPcObj");
  add<ShowSpObj>(r, "ShowSpObj");
  add<rotator>(r, "rotator");
}

}  // namespace game
