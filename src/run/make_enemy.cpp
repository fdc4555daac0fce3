/*
 * Creates one enemy at the spawn point's position, from the template whose kind equals
 * GM::game_enemy.
 */
#include "run/make_enemy.h"

#include "platform/core/field_codecs.h"
#include "platform/core/object.h"
#include "state/gm.h"

namespace game {

void MakeEnemy::declare(platform::ClassBuilder<MakeEnemy>& c) {
  c.field("enemy_zombie", &MakeEnemy::enemy_zombie)
      .field("enemy_knight", &MakeEnemy::enemy_knight)
      .field("enemy_lumika", &MakeEnemy::enemy_lumika);
}

void MakeEnemy::start() {
  const platform::Template* t = nullptr;
  if (GM::game_enemy == "zombie") t = enemy_zombie;
  else if (GM::game_enemy == "knight") t = enemy_knight;
  else if (GM::game_enemy == "lumika chan") t = enemy_lumika;
  // Null for an unlisted kind or an unset template field, and the point then creates nothing. The
  // rotation is the identity.
  if (t) instantiate(*t, transform().position(), platform::Quat(1, 0, 0, 0));
}

}  // namespace game
