#pragma once
#include <vector>

#include "platform/device/lifecycle.h"

namespace platform {

/// The lifecycle as SDL's event pump reports it, on a desktop (the window's
/// focus and minimising) and on a phone (SDL's activity turns its pause,
/// resume, focus and memory warnings into the same events), and as input
/// scripts report it: all on the main thread.
class MainThreadLifecycle final : public Lifecycle {
 public:
  /// Keeps the event for the next update; a move to the background is raised
  /// at once, after every event reported before it.
  void report(LifecycleEvent e) override;
  void update() override;

 private:
  std::vector<LifecycleEvent> pending_;
};

}  // namespace platform
