/*
 * Checks how panels stop and restart time, when they save, and what may open them. Opening sets
 * the time scale to 0 and closing sets it back to 1. The button and mansion panels write the game
 * state to the preferences on closing, while PanelMenu does not. Keys reach the panels through an
 * input source that feeds one press per request. The mansion's menu also answers to the back key
 * and to the app going away, but not once the run's end has been claimed.
 */
#include <memory>

#include "game/run/game_fixture.h"
#include "platform/device/back_key.h"
#include "platform/device/lifecycle.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "player/bt_panel_close.h"
#include "player/bt_panel_close_mansion.h"
#include "player/bt_panel_open.h"
#include "player/bt_panel_open_mansion.h"
#include "player/bt_skill.h"
#include "player/cursor_target.h"
#include "player/panel_menu.h"
#include "player/player.h"
#include "run/game_controller.h"
#include "state/gm.h"

namespace game_test {

class Panels : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    game::GM::reset();
    game::GM::lang = "en";
    // A value to recognise in the store: before a save the key is absent, after one it reads 42.
    game::GM::have_coin = 42;
    engine().add_input_source([this](platform::Input& in) {
      // Sends the whole press in one frame and then forgets it, so a test sets release again for
      // each press.
      if (!release.empty()) {
        in.key_down(release);
        in.key_up(release);
        release.clear();
      }
    });
  }
  float time_scale() { return engine().time().time_scale; }

  std::string release;  // a key to release in the next frame
};

TEST_F(Panels, AButtonPanelStopsTimeWhileShownAndSavesOnEveryClose) {
  platform::Object& map = object("map");
  map.set_active(false);
  auto& open = add<game::BtPanelOpen>(object("bt_map"));
  auto& close = add<game::BtPanelClose>(object("bt_close"));
  open.panel = close.panel = &map;
  frames(1);
  open.panelOpen();
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(map.active_self());
  // Opening must not save; the key first appears when the panel closes.
  EXPECT_FALSE(engine().prefs().has("have_coin"));
  close.panelClose();
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(map.active_self());
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 42);
  game::GM::have_coin = 50;
  close.panelClose();  // closing an already hidden panel still saves
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 50);
}

// Opener and closer have different keys here, so each one's effect can be seen alone. The keys
// must work at time scale 0, or an open panel could not be closed.
TEST_F(Panels, MansionKeysOpenOnePanelHideTheOtherAndCloseWhileTimeIsStopped) {
  platform::Object& menu = object("menu");
  menu.set_active(false);
  platform::Object& map = object("map");
  auto& open = add<game::BtPanelOpenMansion>(object("bt_menu"));
  open.panel = &menu;
  // Starts out shown, and has to be hidden when the menu opens.
  open.other_panel = &map;
  open.key_name = "escape";
  auto& close = add<game::BtPanelCloseMansion>(object("bt_menu_close"));
  close.panel = &menu;
  close.key_name = "tab";
  frames(1);
  release = "escape";
  frames(1);
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(menu.active_self());
  EXPECT_FALSE(map.active_self());
  release = "escape";  // again, over the open panel: time stays stopped
  frames(1);
  EXPECT_EQ(time_scale(), 0);
  EXPECT_FALSE(engine().prefs().has("have_coin"));
  release = "tab";
  frames(1);
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(menu.active_self());
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 42);
}

TEST_F(Panels, APanelMenuRestartsTimeWithoutSaving) {
  platform::Object& panel = object("panel");
  auto& menu = add<game::PanelMenu>(panel);
  frames(1);
  // The panel starts active, so it is hidden first to let onPanel show a change.
  menu.offPanel();
  EXPECT_FALSE(panel.active_self());
  menu.onPanel();
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(panel.active_self());
  menu.offPanel();
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(panel.active_self());
  EXPECT_FALSE(engine().prefs().has("have_coin"));
}

TEST_F(Panels, TheCursorMarkIsHiddenUntilShown) {
  platform::Object& mark = object("cursor");
  auto& cursor = add<game::CursorTarget>(mark);
  frames(3);
  // Nothing has called hideCursor yet: the mark hides itself within its first frames.
  EXPECT_FALSE(mark.active_self());
  cursor.showCursor();
  EXPECT_TRUE(mark.active_self());
  cursor.hideCursor();
  EXPECT_FALSE(mark.active_self());
}

}  // namespace game_test

namespace game_test {

TEST_F(Panels, TheOpenKeyIsRefusedWhileAVisionjackUseRunsAndWorksAfterIt) {
  add<game::Player>(object("player", "Player"));
  object("enemy", "Enemy");  // one view of 2 s
  auto& skill = add<game::BtSkill>(object("bt_skill"));
  platform::Object& menu = object("menu");
  menu.set_active(false);
  auto& open = add<game::BtPanelOpenMansion>(object("bt_menu"));
  open.panel = &menu;
  open.key_name = "escape";
  frames(1);
  skill.onClick();
  // The refusal below means something only while the skill is really in use.
  ASSERT_TRUE(skill.UseSkill());
  release = "escape";
  frames(1);
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(menu.active_self());
  // Lasts as long as the one enemy's view, so the use is over afterwards.
  seconds(2);
  ASSERT_FALSE(skill.UseSkill());
  release = "escape";
  frames(1);
  EXPECT_EQ(time_scale(), 0);
  EXPECT_TRUE(menu.active_self());
}

}  // namespace game_test

namespace game_test {

/// The mansion's menu: its opener outside, its close button inside the panel, as the scene has them.
struct MenuPanel {
  // The scene owns all three, so they are good only until another scene opens. Tests that open a
  // scene in a loop call menu() again after it.
  platform::Object* panel;
  game::BtPanelOpenMansion* open;
  game::BtPanelCloseMansion* close;
};

class MansionPanels : public Panels {
 public:
  MenuPanel menu(const std::string& key) {
    MenuPanel m;
    m.panel = &object("menu_panel");
    m.open = &add<game::BtPanelOpenMansion>(object("bt_menu"));
    // A child of the panel, so the close button is active only while the panel is shown.
    m.close = &add<game::BtPanelCloseMansion>(scene().create("bt_menu_close", m.panel));
    m.open->panel = m.close->panel = m.panel;
    m.open->key_name = m.close->key_name = key;
    m.open->back_key = m.close->back_key = true;
    m.open->open_when_away = true;
    // Hidden before the first frame, so that the panel starts closed as far as its opener and
    // closer can see.
    m.panel->set_active(false);
    frames(1);
    return m;
  }
  void press(const std::string& key) {
    release = key;
    frames(1);
  }
};

// Opener and closer share one key, so a press must not be taken by both, which would open and
// close the panel in one go. Presses 1 and 3 must leave it shown, 2 and 4 hidden.
TEST_F(MansionPanels, EveryPressOfThePanelsKeyOpensOrClosesIt) {
  for (const char* key : {"m", "tab"}) {
    SCOPED_TRACE(key);
    engine().open_scene("scene_escape");
    MenuPanel m = menu(key);
    for (int press_number = 1; press_number <= 4; ++press_number) {
      press(key);
      const bool shown = press_number % 2 == 1;
      EXPECT_EQ(m.panel->active_self(), shown) << "press " << press_number;
      EXPECT_EQ(time_scale(), shown ? 0 : 1) << "press " << press_number;
    }
  }
}

TEST_F(MansionPanels, OnAndroidTheBackKeyOpensAndClosesTheMenuAndOnADesktopItDoesNothing) {
  MenuPanel m = menu("tab");
  press("escape");
  EXPECT_FALSE(m.panel->active_self()) << "desktop";
  // Until this is set, escape is an ordinary key that the menu does not listen to.
  engine().set_back_key(std::make_unique<platform::SdlBackKey>());
  for (bool shown : {true, false, true}) {
    press("escape");
    EXPECT_EQ(m.panel->active_self(), shown);
    EXPECT_EQ(time_scale(), shown ? 0 : 1);
  }
}

TEST_F(MansionPanels, GoingAwayPausesTheRunWithTheMenuOpenAndComingBackLeavesItOpen) {
  using E = platform::LifecycleEvent;
  // Both pairs must behave alike: losing focus, and going to the background.
  for (auto [away, back] : {std::pair{E::FocusLost, E::FocusGained}, std::pair{E::Background, E::Foreground}}) {
    SCOPED_TRACE(platform::lifecycle_event_name(away));
    engine().open_scene("scene_escape");
    MenuPanel m = menu("tab");
    engine().lifecycle().report(away);
    frames(1);
    EXPECT_TRUE(m.panel->active_self());
    EXPECT_EQ(time_scale(), 0);
    engine().lifecycle().report(back);
    frames(3);
    EXPECT_TRUE(m.panel->active_self()) << "the player closes it";
    EXPECT_EQ(time_scale(), 0);
    // Sets time running again before the next pair is tried.
    m.close->panelClose();
  }
}

TEST_F(MansionPanels, ARunThatBeginsWhileTheAppIsAwayBeginsPaused) {
  // Reported before the menu exists, so the opener cannot rely on hearing the event and must also
  // act on the state it finds when it starts.
  engine().lifecycle().report(platform::LifecycleEvent::Background);
  frames(1);
  MenuPanel m = menu("tab");
  EXPECT_TRUE(m.panel->active_self());
  EXPECT_EQ(time_scale(), 0);
}

TEST_F(MansionPanels, OnceACaptureOrAnEscapeHasBegunNoPanelOpens) {
  for (game::RunEnd end : {game::RunEnd::GameOver, game::RunEnd::Escape}) {
    engine().open_scene("scene_escape");
    auto& gc = add<game::GameController>(object("game_controller"));
    MenuPanel m = menu("tab");
    engine().set_back_key(std::make_unique<platform::SdlBackKey>());
    // Claims the end of the run, which from then on blocks each way in tried below: the panel's
    // key, the back key, the button and the loss of focus.
    ASSERT_TRUE(gc.claimEnd(end));
    press("tab");
    press("escape");
    m.open->panelOpen();  // the MENU button
    engine().lifecycle().report(platform::LifecycleEvent::FocusLost);
    frames(1);
    EXPECT_FALSE(m.panel->active_self());
    // Time has to run on, as a capture or an escape is under way.
    EXPECT_EQ(time_scale(), 1);
  }
}

}  // namespace game_test
