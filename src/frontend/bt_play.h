#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The title screen's play control: on to the opening story.
class BtPlay : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtPlay>& c);

  /// Loads "scene_opening".
  void onPlay();
};

}  // namespace game
