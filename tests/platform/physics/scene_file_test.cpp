/*
 * Writes small scene files, opens them with a real engine and checks that collider settings arrive
 * in the components and in the physics. ColliderFiles replaces the fixture's engine with one that
 * reads scenes from its own temporary folder; open() writes the file and loads it. Tests then look
 * objects up by name, read their fields and cast rays whose distances depend on the loaded values.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "physics_fixture.h"

namespace physics_test {

/// Loads a scene file written into a temporary folder.
class ColliderFiles : public PhysicsTest {
 protected:
  // The process id in the folder name keeps test processes running at the same time out of each
  // other's files.
  ColliderFiles() : dir_(std::filesystem::temp_directory_path() / ("noctara-physics-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_ / "templates");
    platform::EngineConfig config;
    config.scenes_dir = dir_.string();
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
  ~ColliderFiles() override {
    // The engine goes first, so that it never outlives the folder it was given.
    engine_.reset();
    std::filesystem::remove_all(dir_);
  }
  void open(const std::string& objects) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before open_scene reads it. The argument holds the objects separated by commas, without the
    // brackets.
    std::ofstream(dir_ / "s.json") << R"({"objects": [)" << objects << "]}";
    engine_->open_scene("s");
  }
  std::filesystem::path dir_;
};

TEST_F(ColliderFiles, EveryColliderFieldIsReadFromTheFile) {
  open(R"(
    {"name": "box", "position": [0, 0, 10], "components": [
      {"type": "BoxCollider", "center": [0, 0, -2], "size": [2, 2, 2], "is_trigger": true, "kinematic": true}]},
    {"name": "pill", "position": [5, 0, 0], "components": [
      {"type": "CapsuleCollider", "center": [0, 1, 0], "radius": 0.25, "height": 3}]},
    {"name": "ball", "position": [-5, 0, 0], "components": [{"type": "SphereCollider", "radius": 2}]},
    {"name": "player", "position": [0, 0, -5], "components": [
      {"type": "CharacterController", "center": [0, 1, 0], "height": 1.5, "radius": 0.3, "step_offset": 0.2,
       "slope_limit": 30}]})");
  auto* box = scene().find("box")->get<platform::BoxCollider>();
  EXPECT_TRUE(box->is_trigger());
  EXPECT_TRUE(box->kinematic());
  // The centre shifts the box to 10 - 2 = 8, and half its size brings the near face to 7.
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1}, 30).distance, 7, 1e-3f);
  EXPECT_NEAR(physics().raycast({0, 2.2f, 0}, {1, 0, 0}, 30).distance, 4.75f, 1e-3f) << "straight side up to y 2.25";
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {-1, 0, 0}, 30).distance, 3, 1e-3f);
  auto* cc = scene().find("player")->get<platform::CharacterController>();
  EXPECT_FLOAT_EQ(cc->height(), 1.5f);
  EXPECT_FLOAT_EQ(cc->radius(), 0.3f);
  EXPECT_FLOAT_EQ(cc->step_offset(), 0.2f);
  EXPECT_FLOAT_EQ(cc->slope_limit(), 30);
  // The controller's front is at z -5 - 0.3 = -5.3, which is 1.7 from the start at -7.
  EXPECT_NEAR(physics().raycast({0, 1, -7}, {0, 0, 1}, 30).distance, 1.7f, 1e-3f);
}

TEST_F(ColliderFiles, ABadSizeIsReportedInOneLineAndTheOldOneKept) {
  open(R"({"name": "crate", "components": [{"type": "BoxCollider", "size": [1, -2, 1]},
                                          {"type": "SphereCollider", "radius": 0}]})");
  auto* crate = scene().find("crate");
  // A refused value leaves the component in place with the size it had before, and the rest of the
  // scene still loads.
  EXPECT_EQ(crate->get<platform::BoxCollider>()->size(), Vec3(1));
  EXPECT_FLOAT_EQ(crate->get<platform::SphereCollider>()->radius(), 0.5f);
  EXPECT_THAT(engine_->log().lines(),
              ::testing::IsSupersetOf({"BoxCollider on 'crate': size must be 0 or more on each axis (got 1, -2, 1); "
                                       "keeping 1, 1, 1",
                                       "SphereCollider on 'crate': radius must be above 0 (got 0); keeping 0.5"}));
}

}  // namespace physics_test
