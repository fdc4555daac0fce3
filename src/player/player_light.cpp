#include "player/player_light.h"

#include "platform/core/object.h"
#include "platform/render/light.h"

namespace game {

namespace {
// Held a little below and to the right of the eyes, as a lamp at the chest would be,
// with its beam dipped a few degrees so that the floor ahead is in it.
constexpr platform::Vec3 kHeld{0.06f, -0.1f, 0.0f};
constexpr float kBeamDip = 6;
}  // namespace

void PlayerLight::declare(platform::ClassBuilder<PlayerLight>&) {}

void PlayerLight::start() {
  light_component = object().get<platform::Light>();
  if (light_component) light_component->set_enabled(true);
  body = object().parent();
  if (platform::Object* cam = find_with_tag("MainCamera"); cam && body)
    eye_offset = cam->transform().position() - body->transform().position();
}

void PlayerLight::late_update() {
  if (!body) return;
  const platform::Quat look = body->transform().rotation();
  transform().set_position(body->transform().position() + eye_offset + look * kHeld);
  transform().set_rotation(look * platform::quat_from_euler({kBeamDip, 0, 0}));
}

}  // namespace game
