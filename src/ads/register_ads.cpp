#include "game/register_game.h"

#include "platform/core/registry.h"

namespace game {

void register_ads(platform::Registry&) {}

}  // namespace game
