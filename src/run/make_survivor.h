#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A survivor spawn point: once enabled by the run's setup, creates a survivor facing a random way.
class MakeSurvivor : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<MakeSurvivor>& c);
  void start() override;

  const platform::Template* survivor = nullptr;  ///< Template of a survivor.
};

}  // namespace game
