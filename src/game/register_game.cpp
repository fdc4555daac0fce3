/*
 * Hands one registry to the platform first, then to each game folder's registration function in
 * turn.
 */
#include "game/register_game.h"

#include "platform/register_platform.h"

namespace game {

void register_all(platform::Registry& r) {
  platform::register_platform(r);
  register_state(r);
  register_run(r);
  register_enemy(r);
  register_player(r);
  register_frontend(r);
  register_ads(r);
  register_display(r);
  register_options(r);
}

}  // namespace game
