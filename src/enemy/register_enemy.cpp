#include "enemy/heart_beat.h"
#include "game/register_game.h"
#include "platform/core/registry.h"

namespace game {

void register_enemy(platform::Registry& r) { r.add_declared<HeartBeat>("HeartBeat"); }

}  // namespace game
