/*
 * Makes the three state behaviours known to the registry under the names that scene files give as
 * types.
 */
#include "game/register_game.h"
#include "platform/core/registry.h"
#include "state/data_delete.h"
#include "state/data_load.h"
#include "state/have_coin.h"

namespace game {

void register_state(platform::Registry& r) {
  r.add_declared<DataLoad>("DataLoad");
  r.add_declared<DataDelete>("DataDelete");
  r.add_declared<HaveCoin>("HaveCoin");
}

}  // namespace game
