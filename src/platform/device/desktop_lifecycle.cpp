#include "platform/device/desktop_lifecycle.h"

namespace platform {

void DesktopLifecycle::update() {
  // Taken first: a handler may report again, for the next frame.
  const std::vector<LifecycleEvent> due = std::move(pending_);
  pending_.clear();
  for (LifecycleEvent e : due) raise(e);
}

}  // namespace platform
