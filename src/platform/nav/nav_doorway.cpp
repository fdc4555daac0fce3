/*
 * Tells the joined navigation world when the door opens or closes, and leaves it on destruction.
 */
#include "platform/nav/nav_doorway.h"

#include "platform/nav/nav_world.h"

namespace platform {

NavDoorway::~NavDoorway() {
  if (world_) world_->leave(*this);
}

void NavDoorway::set_closed(bool closed) {
  if (closed == closed_) return;
  closed_ = closed;
  if (world_) world_->doorway_changed(*this);
}

}  // namespace platform
