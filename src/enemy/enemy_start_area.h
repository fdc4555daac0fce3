#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

class BtSkill;

/// The area around the player's start: leaving it wakes every enemy, once.
class EnemyStartArea : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<EnemyStartArea>&) {}
  void start() override;
  /// The player leaving: every enemy walks at its run speed, and the area goes.
  void on_trigger_exit(platform::Collider& other) override;

 private:
  BtSkill* bt_skill = nullptr;
};

}  // namespace game
