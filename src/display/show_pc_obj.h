#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Hides its object (and everything under it) from the first frame: it is meant for desktop play only.
class ShowPcObj : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<ShowPcObj>&) {}
  void start() override;
};

}  // namespace game
