#pragma once
// An engine over a temporary scenes folder, with a few probe behaviours that
// record what the engine calls on them.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"

namespace core_test {

/// Appends "<name>.<event>" to a shared journal.
class Probe : public platform::Behaviour {
 public:
  static std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
  }
  std::string label = "probe";
  int hits = 0;
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void hit() { ++hits; }
  void note(const std::string& what) { journal().push_back(label + "." + what); }
  static void declare(platform::ClassBuilder<Probe>& c) { c.field("label", &Probe::label).op("hit", &Probe::hit); }
};

/// A probe class that starts before the others.
class EarlyProbe : public Probe {};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::journal().clear();
    game::register_all(registry_);
    auto probe = registry_.add<Probe>("Probe");
    Probe::declare(probe);
    registry_.add<EarlyProbe>("EarlyProbe").order(-10);
    // Parameterised test names hold '/': keep the folder one level deep.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("noctara-core-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(dir_ / "templates");
    platform::EngineConfig config;
    config.scenes_dir = dir_.string();
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  void write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative) << text;
  }
  void frames(int n, float dt = 1.0f / 30) {
    for (int i = 0; i < n; ++i) engine_->step(dt);
  }
  platform::Engine& engine() { return *engine_; }
  platform::Scene& scene() { return engine_->scene(); }

  platform::Registry registry_;
  std::filesystem::path dir_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace core_test
