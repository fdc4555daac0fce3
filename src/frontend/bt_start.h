#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A start control that enters the mansion at once, without the loading screen.
class BtStart : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtStart>& c);

  /// Loads "scene_mansion".
  void onStart();
};

}  // namespace game
