#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// Keeps its object shown: it is meant for phones.
class ShowSpObj : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<ShowSpObj>&) {}
  void start() override;
};

}  // namespace game
