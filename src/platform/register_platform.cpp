#include "platform/register_platform.h"

namespace platform {

void register_platform(Registry&) {}

}  // namespace platform
