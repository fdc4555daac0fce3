#pragma once
// The shipped mansion, loaded headless for a level, a mode and an enemy kind.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "state/gm.h"

namespace mansion_test {

class MansionTest : public ::testing::Test {
 protected:
  MansionTest() {
    game::register_all(registry_);
    platform::EngineConfig config;
    config.headless = true;
    config.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
  /// Loads the mansion for a run (the change takes a frame); nothing has started yet, so every marker is there.
  platform::Scene& load(int level, const std::string& mode, const std::string& enemy = "zombie") {
    game::GM::reset();
    game::GM::game_level = level;
    game::GM::game_mode = mode;
    game::GM::game_enemy = enemy;
    engine_->load_scene("scene_mansion");
    frames(1);
    return engine_->scene();
  }
  /// Loads the mansion and runs its first frames: the run is laid out.
  platform::Scene& run(int level, const std::string& mode, const std::string& enemy = "zombie") {
    load(level, mode, enemy);
    frames(2);
    return engine_->scene();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 30);
  }

  platform::Registry registry_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace mansion_test
