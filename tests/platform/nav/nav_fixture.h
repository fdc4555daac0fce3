#pragma once
// A headless engine with levels built in code.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/collider.h"
#include "support/test_building.h"

namespace nav_test {

using platform::Vec3;

class NavTest : public ::testing::Test {
 protected:
  NavTest() {
    game::register_all(registry_);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("noctara-nav-") + test->test_suite_name() + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir_);
    platform::EngineConfig config;
    config.scenes_dir = dir_.string();
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
  ~NavTest() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  /// Writes scenes/<name>.json into the engine's scenes folder.
  void write_scene(const std::string& name, const std::string& json) { std::ofstream(dir_ / (name + ".json")) << json; }
  platform::Scene& scene() { return engine_->scene(); }
  platform::Engine& engine() { return *engine_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 30);
  }
  /// Steps frames until the agent stands within `near` of a point; false after max_frames.
  bool walk_until_at(const platform::NavAgent& a, Vec3 goal, int max_frames = 900, float near = 0.1f) {
    for (int i = 0; i < max_frames; ++i) {
      if (glm::distance(a.transform().position(), goal) < near) return true;
      frames(1);
    }
    return false;
  }

  /// A solid box between two world corners.
  platform::Object& box(const char* name, Vec3 lo, Vec3 hi) {
    if (!level_) level_ = &scene().create("level");
    return test_support::add_box(scene(), *level_, name, lo, hi);
  }
  /// How far the mesh's edge may lie inside the ideal one: voxels cover a wall's face whole.
  static constexpr float kVoxelSlack = 0.1f;
  /// The two-storey test building, not baked yet.
  const test_support::TestBuilding& building() {
    building_ = test_support::build_test_building(scene());
    return building_;
  }
  /// An agent's object at a point.
  platform::NavAgent& agent(const char* name, Vec3 at) {
    auto& o = scene().create(name);
    o.transform().set_position(at);
    return o.add<platform::NavAgent>();
  }

  platform::Registry registry_;
  std::filesystem::path dir_;
  platform::Object* level_ = nullptr;
  test_support::TestBuilding building_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace nav_test
