#include "game/register_game.h"

#include "platform/core/registry.h"

namespace game {

void register_player(platform::Registry&) {}

}  // namespace game
