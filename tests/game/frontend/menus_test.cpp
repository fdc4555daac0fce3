/*
 * Drives the title screen's menus and unlock buttons through a scene description that binds
 * widgets to behaviours by name. Opening the scene resets the player's choice and rebuilds the
 * menu entries from the unlock flags in GM; a purchase then lowers the coins, sets its flag,
 * appends an entry and saves. Tests therefore set flags, coins and language before visit(), and
 * act on the widgets afterwards. Labels and enabled states are brought up to date by frames, so
 * changes made in between show after frames(1).
 */
#include <utility>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "front_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/prefs/pref_store.h"
#include "frontend/select_lang.h"
#include "frontend/select_level.h"
#include "frontend/unlocks.h"
#include "platform/ui/widgets.h"

namespace front_test {

using game::GM;
using ::testing::ElementsAre;

namespace {
// A title screen with the four menus and the six unlock buttons, bound as the shipped scene binds them.
std::string title_scene() {
  // The options text is a JSON array pasted in without quotes. The handler is written
  // "Class.method" and names the behaviour that sits on the same object as the dropdown.
  auto menu = [](const char* name, const char* cls, const char* op, const char* options) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Dropdown", "options": )" + options +
           R"(, "on_value_changed": ")" + cls + "." + op + R"("}, {"type": ")" + cls + R"("}]})";
  };
  // One class name serves as object name, component type and handler prefix, which is why the
  // helpers below can find a button by its class. The label lives in a child called "Text".
  auto buy = [](const char* cls) {
    return std::string(R"({"name": ")") + cls + R"(", "components": [{"type": "Button", "on_click": ")" + cls +
           R"(.unlock"}, {"type": "AudioSource", "clip": "unlock"}, {"type": ")" + cls +
           R"("}], "children": [{"name": "Text", "components": [{"type": "Text"}]}]})";
  };
  // The mode and enemy menus start with a single entry each; whatever else a test sees there was
  // added by an unlock.
  return std::string(R"({"objects": [)") +
         menu("select_level", "SelectLevel", "changeLevel", R"(["LEVEL 1", "LEVEL 2", "LEVEL 3", "LEVEL 4", "LEVEL 5"])") +
         "," + menu("select_mode", "SelectMode", "changeMode", R"(["COLLECT"])") + "," +
         menu("select_enemy", "SelectEnemy", "changeMode", R"(["ZOMBIE"])") + "," +
         menu("select_lang", "SelectLang", "changeLang", R"(["日本語", "English"])") + "," + buy("BuyHell") + "," +
         buy("BuyHelp") + "," + buy("BuyBomb") + "," + buy("BuyDaylight") + "," + buy("BuyKnight") + "," +
         buy("BuyLumikaChan") + "]}";
}

// Has to list the same names as the buy() calls above, since the loops look each one up in the
// scene.
const char* const kBuyButtons[] = {"BuyHell", "BuyHelp", "BuyBomb", "BuyDaylight", "BuyKnight", "BuyLumikaChan"};
}  // namespace

class TitleMenus : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    write_scene("scene_title", title_scene());
    GM::lang = "en";
  }
  /// Opens the title screen and lets it start.
  void visit() {
    engine().open_scene("scene_title");
    frames(1);
  }
  // Looked up on each call instead of being stored, because every visit() opens the scene again
  // and replaces its objects.
  platform::Dropdown& menu(const char* name) { return *scene().find_any(name)->get<platform::Dropdown>(); }
  platform::Button& button(const char* cls) { return *scene().find_any(cls)->get<platform::Button>(); }
  std::string text(const char* cls) { return scene().find_any(cls)->find_child("Text")->get<platform::Text>()->text(); }
  /// Taps an unlock button as the player does.
  void tap(const char* cls) { button(cls).click(); }
};

TEST_F(TitleMenus, EveryVisitResetsTheChoiceToLevelTwoCollectAndZombie) {
  // Values that differ from the expected defaults, so a reset that did not happen would show.
  GM::game_level = 5;
  GM::game_mode = "bomb";
  GM::game_enemy = "knight";
  visit();
  EXPECT_EQ(GM::game_level, 2);
  EXPECT_EQ(GM::game_mode, "collect");
  EXPECT_EQ(GM::game_enemy, "zombie");
  // Entries count from 0 and levels from 1: index 1 is level 2.
  EXPECT_EQ(menu("select_level").value(), 1);
  EXPECT_EQ(menu("select_level").caption(), "LEVEL 2");
  EXPECT_EQ(menu("select_mode").caption(), "COLLECT");
  EXPECT_EQ(menu("select_enemy").caption(), "ZOMBIE");
}

TEST_F(TitleMenus, LevelsArePickedByIndexAndOthersChangeNothing) {
  // Set before the visit because the HELL entry for an earlier purchase is added as the scene
  // starts.
  GM::level_hell = true;
  visit();
  EXPECT_THAT(menu("select_level").options(),
              ElementsAre("LEVEL 1", "LEVEL 2", "LEVEL 3", "LEVEL 4", "LEVEL 5", "HELL"));
  menu("select_level").set_value(5);
  EXPECT_EQ(GM::game_level, 6);
  menu("select_level").set_value(0);
  EXPECT_EQ(GM::game_level, 1);
  auto* select = scene().find_any("select_level")->get<game::SelectLevel>();
  // Calls the behaviour directly, past the dropdown. With HELL present the valid indices are 0 to
  // 5, so 6 is the first beyond the end and must not become level 7.
  select->changeLevel(6);
  select->changeLevel(-1);
  EXPECT_EQ(GM::game_level, 1);
}

TEST_F(TitleMenus, BoughtEntriesStandInPurchaseOrderThenInFixedOrderAndTheCaptionDecides) {
  // Exactly enough for two items of 600, which the balance of 0 below confirms.
  GM::have_coin = 1200;
  visit();
  tap("BuyBomb");
  tap("BuyHelp");
  EXPECT_EQ(GM::have_coin, 0);
  EXPECT_THAT(menu("select_mode").options(), ElementsAre("COLLECT", "BOMB", "HELP"));
  // In this visit index 1 is BOMB, because it was bought first; after the next visit index 1 is
  // HELP. A mode picked by fixed index would be wrong in one of the two.
  menu("select_mode").set_value(1);
  EXPECT_EQ(GM::game_mode, "bomb");
  menu("select_mode").set_value(2);
  EXPECT_EQ(GM::game_mode, "help");

  // The second visit rebuilds the menu from the flags, which do not remember the order of
  // purchase.
  visit();
  EXPECT_EQ(GM::game_mode, "collect");
  EXPECT_THAT(menu("select_mode").options(), ElementsAre("COLLECT", "HELP", "BOMB"));
  menu("select_mode").set_value(2);
  EXPECT_EQ(GM::game_mode, "bomb");
  menu("select_mode").set_value(1);
  EXPECT_EQ(GM::game_mode, "help");
  menu("select_mode").set_value(0);
  EXPECT_EQ(GM::game_mode, "collect");
}

TEST_F(TitleMenus, AllUnlocksAppendTheirEntriesOnTheNextVisitInFixedOrder) {
  GM::level_hell = GM::mode_help = GM::mode_bomb = GM::mode_daylight = GM::enemy_knight = GM::enemy_lumika = true;
  visit();
  EXPECT_THAT(menu("select_mode").options(), ElementsAre("COLLECT", "HELP", "BOMB", "DAYLIGHT"));
  EXPECT_THAT(menu("select_enemy").options(), ElementsAre("ZOMBIE", "KNIGHT", "LUMIKA CHAN"));
  menu("select_mode").set_value(3);
  EXPECT_EQ(GM::game_mode, "daylight");
  menu("select_enemy").set_value(2);
  // The stored name is the caption in lower case with its space kept, not an identifier such as
  // "lumika_chan".
  EXPECT_EQ(GM::game_enemy, "lumika chan");
  menu("select_enemy").set_value(1);
  EXPECT_EQ(GM::game_enemy, "knight");
}

TEST_F(TitleMenus, EnemyEntriesBoughtInAVisitArePickedByCaption) {
  // Lumika Chan costs 800, which leaves 400 for the knight.
  GM::have_coin = 1200;
  visit();
  tap("BuyLumikaChan");
  tap("BuyKnight");
  EXPECT_THAT(menu("select_enemy").options(), ElementsAre("ZOMBIE", "LUMIKA CHAN", "KNIGHT"));
  // Index 2 would be LUMIKA CHAN in the fixed order, so getting "knight" proves that the caption
  // was read.
  menu("select_enemy").set_value(2);
  EXPECT_EQ(GM::game_enemy, "knight");
}

TEST_F(TitleMenus, BuyingHellAppendsItAsTheSixthEntry) {
  GM::have_coin = 400;
  visit();
  tap("BuyHell");
  EXPECT_THAT(menu("select_level").options(),
              ElementsAre("LEVEL 1", "LEVEL 2", "LEVEL 3", "LEVEL 4", "LEVEL 5", "HELL"));
  menu("select_level").set_value(5);
  EXPECT_EQ(GM::game_level, 6);
}

TEST_F(TitleMenus, TheLanguageMenuShowsTheLanguageAndOnlyAChangeOfItSaves) {
  GM::lang = "en";
  // A recognisable balance: saving writes the coins along with the language, so the stored value
  // tells whether and when a save took place.
  GM::have_coin = 42;
  visit();
  EXPECT_EQ(menu("select_lang").value(), 1);
  EXPECT_EQ(menu("select_lang").caption(), "English");
  EXPECT_FALSE(engine().prefs().has("lang")) << "showing the stored language is no change";
  menu("select_lang").set_value(0);
  EXPECT_EQ(GM::lang, "jp");
  EXPECT_EQ(engine().prefs().get_string("lang", "?"), "jp");
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 42);

  // An index outside the menu changes nothing, so it saves nothing either.
  GM::have_coin = 43;
  // The balance is now 43 in memory but 42 in the store. Finding 42 below means that this call
  // wrote nothing.
  scene().find_any("select_lang")->get<game::SelectLang>()->changeLang(2);
  EXPECT_EQ(GM::lang, "jp");
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 42);

  // The menu picks its entry from GM::lang at the start, so "jp" comes back as index 0.
  visit();
  EXPECT_EQ(menu("select_lang").value(), 0);
}

TEST_F(TitleMenus, UnlockButtonsShowTheirStateInEitherLanguage) {
  struct Case {
    const char* lang;
    int coins;
    bool unlocked;
    const char* text;
    bool enabled;
  };
  // BuyBomb costs 600.
  const Case cases[] = {
      {"en", 599, false, "SHORT OF COINS", false}, {"jp", 599, false, "COIN不足", false},
      {"en", 600, false, "UNLOCK", true},          {"jp", 600, false, "COINで解除", true},
      {"en", 0, true, "UNLOCKED", true},           {"jp", 9999, true, "解除済", true},
  };
  // 599 is one coin short and 600 just enough, so the price itself is affordable. For an item
  // already unlocked the balance plays no part: with 0 coins the button stays enabled.
  for (const Case& c : cases) {
    GM::lang = c.lang;
    GM::have_coin = c.coins;
    GM::mode_bomb = c.unlocked;
    visit();
    EXPECT_EQ(text("BuyBomb"), c.text) << c.lang << " " << c.coins;
    EXPECT_EQ(button("BuyBomb").interactable(), c.enabled) << c.lang << " " << c.coins;
  }
}

TEST_F(TitleMenus, APurchaseTappedDuringAFrameStillShowsItselfInThatFrame) {
  GM::have_coin = 600;
  visit();
  // Real taps arrive with the frame's input, before its updates.
  bool clicked = false;
  // The source stays registered and runs in every frame, so the flag limits it to one click:
  // exchange returns the old value, false the first time and true from then on.
  engine().add_input_source([&](platform::Input&) {
    if (!std::exchange(clicked, true)) button("BuyBomb").click();
  });
  frames(1);
  // The purchase happens before this frame's updates, which must leave the message alone; a plain
  // refresh would replace it before it was ever seen. The frame after that settles on the usual
  // label.
  EXPECT_EQ(text("BuyBomb"), "UNLOCKED!");
  frames(1);
  EXPECT_EQ(text("BuyBomb"), "UNLOCKED");
}

TEST_F(TitleMenus, APurchaseIsSavedShowsItselfForAFrameThenEveryLockedButtonFollowsTheBalance) {
  GM::have_coin = 600;
  visit();
  // 600 coins reach every price but the two of 800.
  for (const char* cls : kBuyButtons) {
    // Shows that enabling is worked out per button from its own price, not once for the whole
    // screen.
    const bool dear = std::string(cls) == "BuyDaylight" || std::string(cls) == "BuyLumikaChan";
    EXPECT_EQ(button(cls).interactable(), !dear) << cls;
  }
  tap("BuyBomb");
  EXPECT_TRUE(GM::mode_bomb);
  EXPECT_EQ(GM::have_coin, 0);
  EXPECT_EQ(text("BuyBomb"), "UNLOCKED!");
  EXPECT_FALSE(button("BuyBomb").interactable());
  EXPECT_TRUE(scene().find_any("BuyBomb")->get<platform::AudioSource>()->is_playing());
  frames(1);
  EXPECT_EQ(text("BuyBomb"), "UNLOCKED");
  // The balance is now 0, so the other five are all out of reach; BuyBomb is left out because it
  // is owned.
  for (const char* cls : kBuyButtons) {
    if (std::string(cls) == "BuyBomb") continue;
    EXPECT_EQ(text(cls), "SHORT OF COINS") << cls;
    EXPECT_FALSE(button(cls).interactable()) << cls;
  }
  // The purchase is saved at once, the price with it.
  EXPECT_EQ(engine().prefs().get_int("mode_bomb", 0), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine().prefs().get_int("have_coin", -1), 0);

  // Language and coins change without a new visit, and one frame is enough: labels follow GM
  // continuously, unlike the menu entries, which are built at the start.
  GM::lang = "jp";
  GM::have_coin = 400;  // a coin reward, say
  frames(1);
  EXPECT_EQ(text("BuyBomb"), "解除済");
  // 400 coins reach hell but not help, so both outcomes are seen at the same balance.
  EXPECT_EQ(text("BuyHell"), "COINで解除");
  EXPECT_TRUE(button("BuyHell").interactable());
  EXPECT_EQ(text("BuyHelp"), "COIN不足");
}

TEST_F(TitleMenus, ATapOnAnUnlockedOrTooDearItemChangesNothing) {
  // One item already owned and a balance one coin below the price of another: the two reasons for
  // a tap to do nothing.
  GM::mode_help = true;
  GM::have_coin = 599;
  visit();
  // The scene's enabled state stands for an unlocked item, so the tap reaches the behaviour.
  tap("BuyHelp");
  tap("BuyBomb");
  // Goes round the button, so the behaviour's own check of the balance is tested whatever the
  // disabled button does with a tap.
  scene().find_any("BuyBomb")->get<game::BuyBomb>()->unlock();
  frames(1);
  EXPECT_EQ(GM::have_coin, 599);
  EXPECT_FALSE(GM::mode_bomb);
  // A second purchase of help would have appended HELP twice.
  EXPECT_THAT(menu("select_mode").options(), ElementsAre("COLLECT", "HELP"));
  EXPECT_EQ(text("BuyHelp"), "UNLOCKED");
  EXPECT_TRUE(button("BuyHelp").interactable());
}

}  // namespace front_test
