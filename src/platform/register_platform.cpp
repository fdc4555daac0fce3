/*
 * Passes one registry through six module functions in turn, physics first.
 */
#include "platform/register_platform.h"

namespace platform {

void register_platform(Registry& r) {
  register_physics(r);
  register_nav(r);
  register_render(r);
  register_audio(r);
  register_ui(r);
  register_level(r);
}

}  // namespace platform
