/*
 * Turns its object each frame by a step scaled to the frame's time, so the rate doesn't depend on
 * the frame rate.
 */
#include "display/rotator.h"

#include "platform/core/field_codecs.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace game {

void rotator::declare(platform::ClassBuilder<rotator>& c) {
  c.field("speed", &rotator::speed).field("direction", &rotator::direction);
}

// Direction (0, 90, 0) at speed 2 turns 180 degrees a second: 9 degrees in a 0.05 s frame.
void rotator::update() { transform().rotate(direction * time().delta_time * speed, platform::Space::World); }

}  // namespace game
