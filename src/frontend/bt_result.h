#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The ending story's result control: on to the game-clear screen.
class BtResult : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtResult>& c);

  /// Loads "scene_gameclear".
  void onResult();
};

}  // namespace game
