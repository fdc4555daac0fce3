/*
 * Reaches the scene and engine through the owning object, and reports changes of the enabled flag.
 */
#include "platform/core/component.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before attachment only the flag is stored. Afterwards the hook runs first, then any awakes
  // that enabling has made due.
  if (attached_) on_activity_changed();
  if (on && attached_) owner_->scene().run_awakes();
}

bool Component::active_and_enabled() const {
  return enabled_ && owner_->active_in_hierarchy() && !owner_->destroyed();
}

}  // namespace platform
