#include "platform/device/main_thread_lifecycle.h"

namespace platform {

void MainThreadLifecycle::report(LifecycleEvent e) {
  pending_.push_back(e);
  // On a phone SDL freezes the app inside its event pump as soon as the app
  // has taken this event, before the frame's update, and the system may end it
  // there without a word: what must be saved is saved now.
  if (e == LifecycleEvent::Background) update();
}

void MainThreadLifecycle::update() {
  // Taken first: a handler may report again, for the next frame.
  const std::vector<LifecycleEvent> due = std::move(pending_);
  pending_.clear();
  for (LifecycleEvent e : due) raise(e);
}

}  // namespace platform
