#include "game/register_game.h"
#include "platform/core/registry.h"
#include "state/data_delete.h"
#include "state/data_load.h"
#include "state/have_coin.h"

namespace game {

namespace {
template <class T>
void add(platform::Registry& r, const char* name) {
  auto builder = r.add<T>(name);
  T::declare(builder);
}
}  // namespace

void register_state(platform::Registry& r) {
  add<DataLoad>(r, "DataLoad");
  add<DataDelete>(r, "DataDelete");
  add<HaveCoin>(r, "HaveCoin");
}

}  // namespace game
