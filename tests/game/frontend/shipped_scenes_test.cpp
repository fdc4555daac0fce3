/*
 * Opens the front end's scene files from the source tree's scenes folder and checks what a player
 * sees and presses there. The fixture points the engine at that folder, then each test sets game
 * state, opens a scene and clicks controls or lets time pass. Game state lives in static members
 * of GM and UiItem, so a scene reads what the test or an earlier scene left there; values must be
 * set before the open that reads them.
 */
#include <string>

#include <gmock/gmock.h>

#include "front_fixture.h"
#include "platform/core/app.h"
#include "platform/device/link_opener.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"

namespace front_test {

using game::GM;
using ::testing::ElementsAre;

/// The scene files the game ships, loaded with every class registered.
class ShippedScenes : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    config_.scenes_dir = std::string(NOCTARA_SOURCE_DIR) + "/scenes";
    make_engine();
  }
  void open(const char* name) {
    engine().open_scene(name);
    frames(1);
  }
  void click(const char* name) {
    // A failed assertion here leaves only click(), so the calling test runs on after a missing
    // control.
    platform::Object* o = scene().find(name);
    ASSERT_TRUE(o) << name;
    o->get<platform::Button>()->click();
    // A scene change asked for by the click takes effect during this frame.
    frames(1);
  }
  template <class T>
  T& get(const char* name) {
    // Unlike click(), this looks with find_any, which also returns inactive objects. The result is
    // dereferenced unchecked, so the object and its component must exist.
    return *scene().find_any(name)->get<T>();
  }
};

TEST_F(ShippedScenes, EveryFrontEndSceneLoadsAndRunsQuietly) {
  GM::lang = "en";
  GM::game_mode = "collect";
  GM::game_level = 1;
  GM::game_enemy = "zombie";
  for (const char* name :
       {"scene_title", "scene_opening", "scene_rule", "scene_escape", "scene_gameclear", "scene_gameover"}) {
    open(name);
    // Three seconds go past the 2.5 s at which a story scene types its first line.
    seconds(3);
    EXPECT_EQ(scene().name(), name);
  }
  // ElementsAre() without arguments matches only an empty list, so a single log line from one of
  // the six scenes fails the test and is printed.
  EXPECT_THAT(engine().log().lines(), ElementsAre());
}

TEST_F(ShippedScenes, TheTitleLoadsTheStateAndItsControlsAreBound) {
  engine().prefs().set_int("have_coin", 400);
  engine().prefs().set_int("onSe", 1);
  open("scene_title");
  EXPECT_EQ(GM::have_coin, 400);
  EXPECT_EQ(GM::lang, "jp");
  EXPECT_EQ(get<platform::Text>("have_coin").text(), "400");
  // The stored onSe of 1 comes up as a switched-off toggle; nothing is stored here for the music,
  // which comes up on.
  EXPECT_FALSE(get<platform::Toggle>("sound_se").is_on());
  EXPECT_TRUE(get<platform::Toggle>("sound_bgm").is_on());

  click("buy_hell");
  EXPECT_EQ(GM::have_coin, 0);
  EXPECT_EQ(get<platform::Dropdown>("select_level").options().back(), "HELL");
  // The dropdown counts from 0 and game_level from 1, so entry 5 selects level 6.
  get<platform::Dropdown>("select_level").set_value(5);
  EXPECT_EQ(GM::game_level, 6);
  get<platform::Dropdown>("select_lang").set_value(1);
  EXPECT_EQ(GM::lang, "en");
  get<platform::Toggle>("sound_se").set_is_on(true);
  EXPECT_TRUE(GM::onSe);

  click("bt_tweet");
  click("bt_facebook");
  click("bt_app_store");
  ASSERT_EQ(engine().links().opened().size(), 3u);
  EXPECT_EQ(engine().links().opened()[2], "https://play.google.com/store/apps/details?id=com.example.noctara");

  click("bt_play");
  EXPECT_EQ(scene().name(), "scene_opening");
}

TEST_F(ShippedScenes, EveryTextOnTheTitleAndItsOptionsIsAtLeastFourteenPoints) {
  // 14 units of the 640-unit canvas are about 1.4 mm on a phone held sideways: the least that reads.
  open("scene_title");
  int texts = 0;
  for (const auto& o : scene().objects()) {
    if (const auto* t = o->get<platform::Text>()) {
      ++texts;
      EXPECT_GE(t->font_size, 14) << o->name() << ": " << t->text();
    }
    // A dropdown carries its own font size, so it is checked apart from the Text components and
    // not counted in texts.
    if (const auto* d = o->get<platform::Dropdown>()) EXPECT_GE(d->font_size, 14) << o->name();
  }
  EXPECT_GT(texts, 40) << "the options panel's texts are counted too";
}

TEST_F(ShippedScenes, TheStoryScenesTypeTheirLinesAndLeadOn) {
  GM::lang = "en";
  GM::game_mode = "help";
  open("scene_opening");
  seconds(2.5f);
  // Typed lines are appended to the canvas after the scene's own children, so the last child is
  // the newest line.
  ASSERT_EQ(scene().find("Canvas")->children().back()->get<platform::Text>()->text(),
            "I have something I'd like to ask you");
  click("bt_ok");
  EXPECT_EQ(scene().name(), "scene_rule");
  frames(1);  // the rules start
  EXPECT_TRUE(scene().find("rulehelp"));
  EXPECT_FALSE(scene().find("rulecollect"));
  EXPECT_EQ(scene().find("rulehelp")->find_child("txt_num")->get<platform::Text>()->text(), "99");
  EXPECT_FALSE(scene().find_any("bg")->active_self());

  open("scene_escape");
  seconds(2.5f);
  EXPECT_EQ(scene().find("Canvas")->children().back()->get<platform::Text>()->text(), "Thank you, I was saved");
  click("bt_result");
  EXPECT_EQ(scene().name(), "scene_gameclear");
}

TEST_F(ShippedScenes, TheResultScreensShowTheRun) {
  GM::game_level = 2;
  GM::game_mode = "collect";
  GM::game_enemy = "lumika chan";
  // The digits read as minutes and seconds: 512 shows as 05:12, whereas 512 seconds would be
  // 08:32. It is below the stored best of 6000, so it becomes the best time shown.
  GM::game_time = 512;
  GM::best_time2 = 6000;
  game::UiItem::result_item = 23;
  open("scene_gameclear");
  EXPECT_EQ(get<platform::Text>("ui_coin").text(), "80");
  EXPECT_EQ(get<platform::Text>("ui_best_time").text(), "05:12");
  open("scene_gameover");
  EXPECT_EQ(get<platform::Text>("ui_coin").text(), "50");
  // Both screens pay into the same total: 80 for the clear and 50 for the game over make 130.
  EXPECT_EQ(GM::have_coin, 130);
  EXPECT_TRUE(scene().find("img_lumika_chan"));
  EXPECT_FALSE(scene().find("img_zombie"));
  EXPECT_FALSE(scene().find("img_knight"));
}

}  // namespace front_test
