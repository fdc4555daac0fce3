#pragma once
#include <vector>

#include "platform/device/lifecycle.h"

namespace platform {

/// The desktop's lifecycle: the window's focus and minimising (through SDL's
/// events) and input scripts report to it, all on the main thread.
class DesktopLifecycle : public Lifecycle {
 public:
  void report(LifecycleEvent e) override { pending_.push_back(e); }
  void update() override;

 private:
  std::vector<LifecycleEvent> pending_;
};

}  // namespace platform
