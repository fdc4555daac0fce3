#pragma once
// An engine over a temporary scenes folder holding empty result scenes, with
// helpers to build small mansion scenes in code and to step them.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"

namespace game_test {

class GameTest : public ::testing::Test {
 public:
  void SetUp() override {
    game::register_all(registry_);
    dir_ = std::filesystem::temp_directory_path() /
           ("noctara-game-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "templates");
    for (const char* name : {"scene_gameover", "scene_escape"}) write(std::string(name) + ".json", R"({"objects": []})");
    platform::EngineConfig config;
    config.scenes_dir = dir_.string();
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }

  void write(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }

  /// A new object in the current scene, tagged if a tag is given.
  platform::Object& object(const std::string& name, const std::string& tag = "", platform::Vec3 position = {}) {
    platform::Object& o = scene().create(name);
    if (!tag.empty()) o.set_tag(tag);
    o.transform().set_position(position);
    return o;
  }
  /// Attaches a component, as its registered class when it is one (execution order included).
  template <class T>
  T& add(platform::Object& o) {
    const platform::ClassInfo* info = registry_.find(typeid(T));
    return static_cast<T&>(o.attach(info ? info->create() : std::make_unique<T>(), info));
  }

  void frames(int n, float dt = 1.0f / 30) {
    for (int i = 0; i < n; ++i) engine_->step(dt);
  }
  /// Steps whole frames of 1/30 s until about this many seconds have passed.
  void seconds(float s) { frames(static_cast<int>(s * 30 + 0.5f)); }

  platform::Engine& engine() { return *engine_; }
  platform::Scene& scene() { return engine_->scene(); }

  platform::Registry registry_;
  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace game_test
