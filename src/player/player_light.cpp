#include "player/player_light.h"

#include "platform/core/object.h"
#include "platform/render/light.h"

namespace game {

void PlayerLight::declare(platform::ClassBuilder<PlayerLight>&) {}

void PlayerLight::start() {
  light_component = object().get<platform::Light>();
  if (light_component) light_component->set_enabled(true);
}

}  // namespace game
