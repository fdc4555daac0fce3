// The options panel as the shipped scenes carry it.
#include <cmath>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/register_game.h"
#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"
#include "state/gm.h"

namespace {

using game::Options;

class OptionsPanel : public ::testing::Test {
 public:
  OptionsPanel() {
    game::GM::reset();
    game::register_all(registry);
    platform::EngineConfig config;
    config.scenes_dir = NOCTARA_SOURCE_DIR "/scenes";
    engine = std::make_unique<platform::Engine>(config, registry);
    // Down and up go in together within one frame, then the name is cleared so that the key is not
    // pressed again in the next one.
    engine->add_input_source([this](platform::Input& in) {
      if (pressed.empty()) return;
      in.key_down(pressed);
      in.key_up(pressed);
      pressed.clear();
    });
  }
  ~OptionsPanel() override { game::GM::reset(); }

  void open(const char* scene) {
    engine->open_scene(scene);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(1.0f / 30);
  }
  // Throws on a missing name, so a renamed object fails the test with that name instead of a null
  // access. With duplicate names the first one in the scene's order is returned.
  platform::Object& find(const std::string& name) {
    // The panel starts hidden, and a lookup sees only active objects: walk the tree.
    for (const auto& o : engine->scene().objects())
      if (o->name() == name && !o->destroyed()) return *o;
    throw std::runtime_error("no " + name);
  }
  // Calls the button directly, without a pointer, so it does not show that the button can be
  // reached on the screen.
  void click(const std::string& name) { find(name).get<platform::Button>()->click(); }
  /// A key pressed and released within the next frame.
  void press(const std::string& key) {
    pressed = key;
    frames(1);
  }
  template <class T>
  T& control(const std::string& name) {
    // The object must carry a T: the result is dereferenced unchecked.
    return *find(name).get<T>();
  }

  // Declared before the engine that is built from it, so it is destroyed after the engine.
  platform::Registry registry;
  std::unique_ptr<platform::Engine> engine;
  std::string pressed;
};

TEST_F(OptionsPanel, OnTheTitleItShowsTheOptionsAndSavesEachChangeAtOnce) {
  open("scene_title");
  Options::look_sensitivity = 2;  // after the title's loader
  // These values differ from the defaults, so the checks below pass only if the panel takes its
  // controls from Options when it opens.
  Options::vibration = false;
  Options::fps = 60;
  EXPECT_FALSE(find("options_panel").active_self());
  click("bt_options");
  frames(1);
  ASSERT_TRUE(find("options_panel").active_self());
  EXPECT_FLOAT_EQ(control<platform::Slider>("look_sensitivity").value(), 2);
  EXPECT_EQ(find("look_sensitivity").find_child("value")->get<platform::Text>()->text(), "2.00");
  EXPECT_FALSE(control<platform::Toggle>("vibration").is_on());
  // The entries are 0 for 30 fps and 1 for 60 fps.
  EXPECT_EQ(control<platform::Dropdown>("fps").value(), 1);
  EXPECT_EQ(engine->time().time_scale, 1) << "the title keeps running";

  // 1.62 / 0.05 is 32.4, which rounds to 32 steps, and 32 * 0.05 is 1.6.
  control<platform::Slider>("brightness").set_value(1.62f);  // as a drag would
  EXPECT_FLOAT_EQ(Options::brightness, 1.6f) << "in steps of a twentieth";
  control<platform::Toggle>("invert_look").set_is_on(true);
  control<platform::Toggle>("captions").set_is_on(true);
  control<platform::Dropdown>("fps").set_value(0);
  EXPECT_TRUE(Options::invert_look);
  EXPECT_TRUE(Options::captions);
  EXPECT_EQ(engine->time().target_frame_rate, 30) << "the frame rate changes at once";
  // The store file holds each change already, before the panel closes.
  EXPECT_EQ(engine->prefs().get_int("brightness", 0), 160);
  // Switches are stored as integers and brightness in hundredths (1.6 as 160). The fallback of 0
  // differs from each expected value, so a key that was not written fails.
  EXPECT_EQ(engine->prefs().get_int("invert_look", 0), 1);
  EXPECT_EQ(engine->prefs().get_int("fps", 0), 30);
  click("bt_options_close");
  EXPECT_FALSE(find("options_panel").active_self());
}

TEST_F(OptionsPanel, TheTestPatternsMarkIsShownAsThePictureWouldShowIt) {
  open("scene_title");
  click("bt_options");
  frames(1);
  const platform::Image& mark = control<platform::Image>("mark");
  // Copied, because mark is a reference and its colour changes with the slider below.
  const float at_default = mark.color.r;
  EXPECT_GT(at_default, 0) << "never pure black";
  EXPECT_LT(at_default, 0.05f) << "barely there at the default brightness";
  control<platform::Slider>("brightness").set_value(2);
  frames(1);
  // Brightness 2 takes the square root, so a channel of 0.04 would be shown as 0.2.
  EXPECT_NEAR(mark.color.r, std::sqrt(at_default), 1e-4f);
}

TEST_F(OptionsPanel, InARunItOpensFromTheMenuAndClosingItLeavesTheRunPausedUnderTheMenu) {
  game::GM::game_level = 1;
  game::GM::game_mode = "collect";
  game::GM::game_enemy = "zombie";
  open("scene_mansion");
  click("bt_menu");
  frames(1);
  // The rest of the test needs the menu's pause, so it stops here without it.
  ASSERT_EQ(engine->time().time_scale, 0);
  click("bt_options");
  frames(1);
  EXPECT_TRUE(find("options_panel").active_in_hierarchy());
  click("bt_options_close");
  frames(1);
  // Time must not restart here, since the menu below is still open and the pause belongs to it.
  EXPECT_EQ(engine->time().time_scale, 0);
  EXPECT_TRUE(find("menu_panel").active_self());
  EXPECT_FALSE(find("options_panel").active_self());

  // Closed with the menu's own key, the menu takes its options panel with it: no panel stays over a running game.
  click("bt_options");
  press("tab");
  EXPECT_EQ(engine->time().time_scale, 1);
  // Asks about the hierarchy, because a panel can be hidden through its parent while its own flag
  // stays on.
  EXPECT_FALSE(find("options_panel").active_in_hierarchy());
}

}  // namespace
