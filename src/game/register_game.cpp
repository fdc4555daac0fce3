#include "game/register_game.h"

#include "platform/register_platform.h"

namespace game {

void register_all(platform::Registry& r) { platform::register_platform(r); }

}  // namespace game
