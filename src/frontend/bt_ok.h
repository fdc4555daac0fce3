#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The opening story's OK control: on to the rules screen.
class BtOk : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtOk>& c);

  /// Loads "scene_rule".
  void onOk();
};

}  // namespace game
