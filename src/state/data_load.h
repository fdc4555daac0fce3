#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The loader: fills the game state from the preference store when its object is created, once per process.
class DataLoad : public platform::Behaviour {
 public:
  /// No fields and no operations.
  static void declare(platform::ClassBuilder<DataLoad>& c);
  /// Loads the state, unless an earlier loader of this process did.
  void awake() override;
};

}  // namespace game
