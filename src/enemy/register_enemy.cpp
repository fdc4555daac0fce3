#include "enemy/heart_beat.h"
#include "game/register_game.h"
#include "platform/core/registry.h"

namespace game {

namespace {
template <class T>
void add(platform::Registry& r, const char* name) {
  auto builder = r.add<T>(name);
  T::declare(builder);
}
}  // namespace

void register_enemy(platform::Registry& r) { add<HeartBeat>(r, "HeartBeat"); }

}  // namespace game
