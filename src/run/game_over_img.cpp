/*
 * Deactivates its object at start unless the declared field img_name equals GM::game_enemy
 * exactly.
 */
#include "run/game_over_img.h"

#include "platform/core/object.h"
#include "state/gm.h"

namespace game {

void GameOverImg::declare(platform::ClassBuilder<GameOverImg>& c) { c.field("img_name", &GameOverImg::img_name); }

void GameOverImg::start() {
  if (GM::game_enemy != img_name) object().set_active(false);
}

}  // namespace game
