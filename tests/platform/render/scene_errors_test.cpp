/*
 * Opens a one-object scene for each kind of wrong name and expects a SceneError whose message
 * holds that name and stays on one line. Each case builds its own registry, folder and engine, so
 * nothing from one failed load carries over to the next.
 */
#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/scene_loader.h"
#include "scene_test_dir.h"

namespace {

TEST(RenderSceneErrors, AWrongMeshTextureLightKindOrControllerFailsTheLoadNamingIt) {
  struct Case {
    const char* component;
    const char* named;
  };
  for (Case c : {Case{R"({"type": "MeshRenderer", "mesh": "teapot"})", "teapot"},
                 Case{R"({"type": "MeshRenderer", "texture": "marble"})", "marble"},
                 Case{R"({"type": "Light", "light_type": "laser"})", "laser"},
                 Case{R"({"type": "Animator", "controller": "dance"})", "dance"}}) {
    platform::Registry registry;
    game::register_all(registry);
    platform::EngineConfig config;
    // Declared before the engine and so destroyed after it: the folder outlives the engine that
    // was given its path.
    const support::TempDir dir;
    config.scenes_dir = write_test_scene(dir, std::string(R"([{"name": "thing", "components": [)") + c.component + "]}]");
    platform::Engine engine(config, registry);
    try {
      engine.open_scene("test");
      ADD_FAILURE() << c.named << " was accepted";
    } catch (const platform::SceneError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.named), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
}

}  // namespace
