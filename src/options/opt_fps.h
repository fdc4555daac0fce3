#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Dropdown;
}

namespace game {

/// The frame-rate menu: entry 0 asks for 30 frames a second, entry 1 for 60, from the next frame on
/// (a scene that speeds up keeps its 60).
class OptFps : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<OptFps>& c);
  /// Selects the entry of the current option.
  void start() override;
  /// The player picked an entry.
  void changeFps(int index);

 private:
  platform::Dropdown* dd = nullptr;
};

}  // namespace game
