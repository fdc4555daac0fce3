#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Marks an object for the scene; it has no behaviour of its own.
class CursorUse : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<CursorUse>&) {}
};

}  // namespace game
