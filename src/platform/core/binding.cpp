/*
 * Delivers an event's value to the target's component of the operation's class, ignoring destroyed
 * targets.
 */
#include "platform/core/binding.h"

#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace platform {

void Binding::invoke(const EventValue& value) const {
  if (!target || !op || target->destroyed()) return;
  if (Component* c = target->get(*op->owner)) op->call(*c, value);
}

}  // namespace platform
