#include "game/register_game.h"

#include "platform/core/registry.h"

namespace game {

void register_frontend(platform::Registry&) {}

}  // namespace game
