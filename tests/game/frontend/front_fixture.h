#pragma once
// An engine over a temporary game folder (scenes/ and a copy of the shipped
// config/), with helpers to build small scenes in code.
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"
#include "state/gm.h"

namespace front_test {

class FrontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::GM::reset();
    game::UiItem::result_item = game::UiSurvivor::result_survivor = game::UiBomb::result_bomb = 0;
    game::register_all(registry_);
    root_ = std::filesystem::temp_directory_path() /
            ("noctara-front-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "scenes" / "templates");
    std::filesystem::create_directories(root_ / "config");
    std::filesystem::copy_file(std::filesystem::path(NOCTARA_SOURCE_DIR) / "config" / "settings.json",
                               root_ / "config" / "settings.json");
    config_.scenes_dir = (root_ / "scenes").string();
    make_engine();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  /// Starts the engine again, e.g. after changing config_.
  void make_engine() {
    engine_.reset();
    engine_ = std::make_unique<platform::Engine>(config_, registry_);
  }
  /// Writes scenes/NAME.json.
  void write_scene(const std::string& name, const std::string& text = R"({"objects": []})") {
    std::ofstream(root_ / "scenes" / (name + ".json")) << text;
  }
  void frames(int n, float dt = 1.0f / 30) {
    for (int i = 0; i < n; ++i) engine_->step(dt);
  }
  /// Runs frames until this much game time has passed (at 30 frames a second).
  void seconds(float s) { frames(static_cast<int>(s * 30 + 0.5f)); }
  platform::Engine& engine() { return *engine_; }
  platform::Scene& scene() { return engine_->scene(); }
  platform::Object& make(const std::string& name, platform::Object* parent = nullptr) {
    return scene().create(name, parent);
  }

  /// Attaches a component of a registered class by its name, as a scene file does.
  platform::Component& attach(platform::Object& o, const std::string& class_name) {
    const platform::ClassInfo* info = registry_.find(class_name);
    if (!info) throw std::runtime_error("no class " + class_name);
    return o.attach(info->create(), info);
  }
  /// Binds an event to "Class.op" on a target object.
  void bind(platform::Binding& b, platform::Object& target, const std::string& op) {
    b.target = &target;
    b.op = registry_.find_op(op);
    if (!b.op) throw std::runtime_error("no operation " + op);
  }

  platform::Registry registry_;
  platform::EngineConfig config_;
  std::filesystem::path root_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace front_test
