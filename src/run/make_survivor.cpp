/*
 * Creates one survivor at the spawn point, turned about the y axis by a random whole yaw, or
 * nothing when the template is unset.
 */
#include "run/make_survivor.h"

#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"

namespace game {

void MakeSurvivor::declare(platform::ClassBuilder<MakeSurvivor>& c) { c.field("survivor", &MakeSurvivor::survivor); }

void MakeSurvivor::start() {
  if (!survivor) return;
  const int yaw = engine().random().range(0, 360);
  instantiate(*survivor, transform().position(), platform::quat_from_euler({0, static_cast<float>(yaw), 0}));
}

}  // namespace game
