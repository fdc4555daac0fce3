#pragma once
// A headless engine whose preference store is a real file in a temporary
// folder, with the game state back at its process-start values.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/prefs/pref_store.h"
#include "state/gm.h"
#include "support/temp_dir.h"

namespace state_test {

class StateTest : public ::testing::Test {
 public:
  void SetUp() override {
    game::GM::reset();
    game::register_all(registry_);
    std::filesystem::create_directories(dir_.path() / "templates");
    launch();
  }
  void TearDown() override {
    engine_.reset();
    game::GM::reset();
  }

  /// Ends the process (engine and game state) and starts a new one on the same store file.
  void relaunch() {
    engine_.reset();
    game::GM::reset();
    launch();
  }

  /// A new object carrying a registered behaviour; its awake runs at once.
  template <class T>
  T& add(const std::string& name) {
    platform::Object& o = engine_->scene().create(name);
    const platform::ClassInfo* info = registry_.find(typeid(T));
    return static_cast<T&>(o.attach(info->create(), info));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 30);
  }

  void write(const std::string& relative, const std::string& text) { std::ofstream(dir_.path() / relative) << text; }

  std::filesystem::path prefs_path() const { return dir_.path() / "save" / "prefs.sqlite"; }
  platform::Engine& engine() { return *engine_; }
  platform::PrefStore& prefs() { return engine_->prefs(); }

  platform::Registry registry_;
  support::TempDir dir_;
  std::unique_ptr<platform::Engine> engine_;

 private:
  void launch() {
    platform::EngineConfig config;
    config.scenes_dir = dir_.path().string();
    config.prefs_path = prefs_path().string();
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
};

}  // namespace state_test
