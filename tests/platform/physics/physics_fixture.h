#pragma once
// A headless engine for collision tests, with helpers that place colliders
// and a behaviour that writes down the trigger callbacks it receives.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace physics_test {

using platform::Vec3;

/// Writes "<own object> enter|stay|exit <other object>" into a shared journal.
class TriggerLog : public platform::Behaviour {
 public:
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  void on_trigger_enter(platform::Collider& other) override { note("enter", other); }
  void on_trigger_stay(platform::Collider& other) override { note("stay", other); }
  void on_trigger_exit(platform::Collider& other) override { note("exit", other); }

 private:
  void note(const char* what, platform::Collider& other) {
    journal().push_back(object().name() + " " + what + " " + other.object().name());
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    TriggerLog::journal().clear();
    game::register_all(registry_);
    engine_ = std::make_unique<platform::Engine>(platform::EngineConfig{}, registry_);
    engine_->time().fixed_delta_time = 1.0f / 30;  // one physics step a frame
  }
  platform::Scene& scene() { return engine_->scene(); }
  platform::PhysicsWorld& physics() { return scene().physics(); }
  /// Runs frames of 1/30 s; one physics step runs at the start of each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 30);
  }
  std::vector<std::string> take_journal() { return std::exchange(TriggerLog::journal(), {}); }

  /// A box between two corners, solid unless trigger is set.
  platform::BoxCollider& box(const char* name, Vec3 lo, Vec3 hi, bool trigger = false) {
    auto& o = scene().create(name);
    o.transform().set_position((lo + hi) * 0.5f);
    auto& c = o.add<platform::BoxCollider>();
    c.set_size(hi - lo);
    c.set_trigger(trigger);
    return c;
  }
  /// A trigger box that writes down its callbacks.
  platform::BoxCollider& zone(const char* name, Vec3 lo, Vec3 hi) {
    auto& c = box(name, lo, hi, true);
    c.object().add<TriggerLog>();
    return c;
  }
  /// A character 1.8 tall, radius 0.4, standing with its feet at the given point.
  platform::CharacterController& character(const char* name, Vec3 feet) {
    auto& o = scene().create(name);
    o.transform().set_position(feet);
    auto& cc = o.add<platform::CharacterController>();
    cc.set_height(1.8f);
    cc.set_radius(0.4f);
    cc.set_center({0, 0.9f, 0});
    return cc;
  }

  platform::Registry registry_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace physics_test
