#include "platform/register_platform.h"

#include "platform/core/registry.h"

namespace platform {

void register_nav(Registry&) {}

}  // namespace platform
