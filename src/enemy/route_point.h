#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A route point: an enemy that enters it while its destination is this close takes a new one.
class RoutePoint : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<RoutePoint>&) {}
  /// Runs the arrival test of an enemy that enters.
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace game
