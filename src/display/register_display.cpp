#include "game/register_game.h"

#include "platform/core/registry.h"

namespace game {

void register_display(platform::Registry&) {}

}  // namespace game
