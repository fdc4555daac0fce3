/*
 * Turns its object toward the main camera on every update, with the camera looked up once at
 * start.
 */
#include "run/bomb_text.h"

#include "platform/core/object.h"

namespace game {

void BombText::declare(platform::ClassBuilder<BombText>&) {}

void BombText::start() { cam = find_with_tag("MainCamera"); }

void BombText::update() {
  if (cam) transform().look_at(cam->transform().position());
}

}  // namespace game
