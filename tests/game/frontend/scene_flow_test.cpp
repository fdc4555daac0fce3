/*
 * Follows the player from scene to scene: the simple controls that request the next scene, the
 * arithmetic of the loading percentage, and the rules screen that loads the mansion in the
 * background. A scene request takes effect during the next frame, not inside the call, so tests
 * check the scene name before and after frames(1). The target scene has to be written to disk
 * before a control asks for it.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "front_fixture.h"
#include "frontend/bt_ok.h"
#include "frontend/bt_play.h"
#include "frontend/bt_result.h"
#include "frontend/bt_start.h"
#include "frontend/load_progress.h"
#include "frontend/load_scene_game.h"
#include "platform/ui/widgets.h"

namespace front_test {


using SceneFlow = FrontTest;

TEST_F(SceneFlow, EachFlowControlLoadsItsSceneAtTheEndOfTheFrame) {
  struct Case {
    const char* control;
    std::function<void(platform::Object&)> press;
    const char* next;
  };
  // Each press adds the behaviour and calls its handler at once, without a frame in between, so
  // these handlers must work before their component has started.
  const Case cases[] = {
      {"play", [](platform::Object& o) { o.add<game::BtPlay>().onPlay(); }, "scene_opening"},
      {"ok", [](platform::Object& o) { o.add<game::BtOk>().onOk(); }, "scene_rule"},
      {"start", [](platform::Object& o) { o.add<game::BtStart>().onStart(); }, "scene_mansion"},
      {"result", [](platform::Object& o) { o.add<game::BtResult>().onResult(); }, "scene_gameclear"},
  };
  for (const Case& c : cases) {
    write_scene("from");
    write_scene(c.next);
    engine().open_scene("from");
    c.press(make(c.control));
    // The old scene is still current right after the call, so a handler may go on using its own
    // object after requesting the next one.
    EXPECT_EQ(scene().name(), "from") << c.control;
    frames(1);
    EXPECT_EQ(scene().name(), c.next) << c.control;
  }
}

TEST(LoadProgressTest, ThePercentIsTheProgressOverNinetyTenthsRoundedUp) {
  struct Case {
    float reported;
    float bar;
    const char* text;
  };
  // A reported 0.9 counts as complete: 0.5 / 0.9 is 0.5556, rounded up to 56%, and 0.8991 / 0.9 is
  // 0.999, which already reads 100%. Values above 0.9 stay at a full bar and negative ones at an
  // empty bar. 0.45 must give 50% and not 51%, whatever the float division leaves behind.
  const Case cases[] = {
      {0.0f, 0.0f, "0%"},    {0.001f, 0.001f / 0.9f, "1%"}, {0.45f, 0.5f, "50%"}, {0.5f, 0.5f / 0.9f, "56%"},
      {0.9f, 1.0f, "100%"},  {0.95f, 1.0f, "100%"},         {1.0f, 1.0f, "100%"}, {-0.2f, 0.0f, "0%"},
      {0.09f, 0.1f, "10%"},  {0.8991f, 0.999f, "100%"},
  };
  for (const Case& c : cases) {
    const auto p = game::LoadProgress::of(c.reported);
    EXPECT_NEAR(p.bar, c.bar, 1e-6) << c.reported;
    EXPECT_EQ(p.text(), c.text) << c.reported;
  }
}

// Builds the rules screen by hand in the fixture's unnamed scene. The pointers are valid only
// while that scene is open.
class RulesScreen : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    // Enough objects for the background load to take three frames.
    std::string objects;
    // The comma goes before each object but the first, since JSON allows none after the last.
    for (int i = 0; i < 100; ++i) objects += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) + "\"}";
    write_scene("scene_mansion", R"({"objects": [)" + objects + "]}");
    // The canvas and the loading screen with its bar and text are made before the frame in which
    // LoadSceneGame starts, so they are there when it hides "bg".
    rules = &make("rule_canvas");
    auto& bg = make("bg");
    slider = &make("slider", &bg).add<platform::Slider>();
    percent = &make("percent", &bg).add<platform::Text>();
    loader = &make("loader").add<game::LoadSceneGame>();
    frames(1);
  }
  platform::Object* rules = nullptr;
  platform::Slider* slider = nullptr;
  platform::Text* percent = nullptr;
  game::LoadSceneGame* loader = nullptr;
};

TEST_F(RulesScreen, StartsWithTheRulesShownAndTheLoadingScreenHidden) {
  EXPECT_TRUE(rules->active_self());
  EXPECT_FALSE(scene().find_any("bg")->active_self());
  frames(10);
  // Ten frames are more than the load needs, so an unchanged scene shows that nothing loads until
  // NextScene() is called. The empty name is that of the hand-built scene.
  EXPECT_EQ(scene().name(), "");
}

TEST_F(RulesScreen, NextSceneSwapsToTheLoadingScreenAndFillsTheBarUntilTheMansionTakesOver) {
  loader->NextScene();
  EXPECT_FALSE(rules->active_self());
  EXPECT_TRUE(scene().find_any("bg")->active_self());
  // Texts and bar values as the frames go, each new one once, until the mansion takes over.
  std::vector<std::string> texts;
  std::vector<float> bars;
  // The scene name is tested before each pass because percent and slider go away with the old
  // scene. The limit of 10 ends the loop if the load never finishes.
  for (int n = 0; n < 10 && scene().name() != "scene_mansion"; ++n) {
    // Frames without progress are skipped, so the strict comparison of neighbouring bar values
    // below can hold.
    if (texts.empty() || texts.back() != percent->text()) {
      texts.push_back(percent->text());
      bars.push_back(slider->value());
    }
    frames(1);
  }
  EXPECT_EQ(scene().name(), "scene_mansion");
  // However the engine stages the load, the screen starts empty, climbs, and text and bar agree.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.front(), "0%");
  EXPECT_EQ(bars.front(), 0.0f);
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_GT(bars[i], bars[i - 1]);
    // The small amount taken off absorbs float error: a bar a hair above 0.5 would otherwise be
    // rounded up to 51 while the text says 50%.
    EXPECT_EQ(texts[i], std::to_string(static_cast<int>(std::ceil(bars[i] * 100 - 1e-3))) + "%");
  }
}

}  // namespace front_test
