#pragma once
#include <vector>

#include "platform/core/object.h"

namespace game {

/// Ends the wait at the start of a run: every enemy's agent walks at that enemy's run speed.
void wake_enemies(const std::vector<platform::Object*>& enemies);

}  // namespace game
