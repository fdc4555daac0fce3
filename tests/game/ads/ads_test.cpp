#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_reward_video.h"
#include "ads/ad_settings.h"
#include "ads/ad_single.h"
#include "ads/bt_back_to_title.h"
#include "game/frontend/front_fixture.h"
#include "platform/ads/ad_placeholder.h"
#include "platform/ads/stand_in_ads.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/dialog/scripted_dialog.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"
#include "player/player.h"
#include "run/game_clear.h"
#include "run/game_over.h"

namespace front_test {

using game::AdRewardVideo;
using game::GM;

/// A scene with the rewarded-video manager (its sounds are the generated coin and skill clips) and
/// the stand-in SDK, scripted per test.
class Ads : public FrontTest {
 protected:
  // The base set-up comes first because use() needs an engine. Both scenes exist as files before a
  // test starts, as the back-to-title control loads "scene_title" by name.
  void SetUp() override {
    FrontTest::SetUp();
    write_scene("screen");
    write_scene("scene_title");
    use(platform::StandInScript{});
  }
  // The engine owns the SDK, and ads is a plain pointer into it, good only until the SDK or the
  // engine is replaced. The log starts afresh with each SDK, so seen goes back to 0. Tests call
  // this before they add a manager, so that its requests land in the new log.
  void use(platform::StandInScript script) {
    auto owned = std::make_unique<platform::StandInAds>(engine(), script);
    ads = owned.get();
    seen = 0;
    engine().set_ads(std::move(owned));
  }
  /// Opens an empty scene with the manager: a new one, or the one kept alive from an earlier scene.
  void open_with_manager() {
    engine().open_scene("screen");
    // Adding a second manager would only make it remove itself. When the first is kept, sound
    // still points at its audio source, since only add_manager() sets it.
    if (!AdRewardVideo::instance) add_manager();
  }
  AdRewardVideo& add_manager() {
    platform::Object& o = make("ad_manager");
    sound = &o.add<platform::AudioSource>();
    auto& m = static_cast<AdRewardVideo&>(attach(o, "AdRewardVideo"));
    m.se_coin = engine().audio().clip("coin");
    m.se_skill = engine().audio().clip("skill");
    return m;
  }
  /// A UI button with a behaviour of a registered class.
  platform::Button& button(const std::string& name, const std::string& behaviour, const std::string& op) {
    platform::Object& o = make(name);
    auto& b = o.add<platform::Button>();
    attach(o, behaviour);
    // The handler is named as in a scene file's on_click, for example "BtUpCoin.onAd".
    bind(b.on_click, o, behaviour + "." + op);
    return b;
  }
  /// Runs frames until the SDK has noted an event ending in `what` after the one the last call found;
  /// false after 10 s without.
  bool until(const std::string& what) {
    for (int i = 0; i < 300; ++i) {
      const auto& e = ads->events();
      // The log is scanned before a frame is run, so an entry already written by the last frame is
      // found without delay. Entries passed over are not looked at again by later calls.
      for (; seen < e.size(); ++seen)
        if (e[seen].ends_with(what)) {
          // Steps past the match. Without this, a second until("loaded") would find the same entry
          // again.
          ++seen;
          return true;
        }
      frames(1);
    }
    return false;
  }
  // Counts from the start of the log and leaves seen alone. Matching the end of an entry keeps
  // "load" apart from "loaded", and the "rewarded" callback apart from a request such as "rewarded
  // <unit> load".
  int count(const std::string& what) const {
    return static_cast<int>(std::count_if(ads->events().begin(), ads->events().end(),
                                          [&](const std::string& e) { return e.ends_with(what); }));
  }
  const game::AdSettings& ids() { return game::AdSettings::get(engine()); }

  platform::StandInAds* ads = nullptr;
  platform::AudioSource* sound = nullptr;
  std::size_t seen = 0;  // events already looked at by until()
};

// Follows one video from request through reward and close to the next request. Coins start at 5,
// so the reward makes 35, and the last check shows that neither the close nor the new load pays
// again.
TEST_F(Ads, TheCoinVideoPays30CoinsAndTheCoinSoundFollowsAFifthOfASecondLater) {
  open_with_manager();
  platform::Button& bt = button("bt_up_coin", "BtUpCoin", "onAd");
  GM::have_coin = 5;
  frames(1);
  EXPECT_EQ(ads->events().front(), "initialize " + ids().app_id);
  EXPECT_EQ(ads->events()[1], "rewarded " + ids().coin_video_unit + " load");
  EXPECT_FALSE(bt.interactable());

  ASSERT_TRUE(until("loaded"));
  EXPECT_TRUE(bt.interactable()) << "clickable in the frame the video came in";
  bt.click();
  frames(1);
  EXPECT_FALSE(bt.interactable());

  ASSERT_TRUE(until("rewarded"));
  EXPECT_EQ(GM::have_coin, 35);
  // Five frames at 30 a second are about 0.17 s, short of the delay. The sixth reaches it, so the
  // two checks pin the sound to one frame.
  frames(5);
  EXPECT_EQ(sound->one_shots_playing(), 0);
  frames(1);  // 0.2 s after the reward
  EXPECT_EQ(sound->one_shots_playing(), 1);

  ASSERT_TRUE(until("closed"));
  frames(1);
  EXPECT_EQ(count("load"), 2) << "a new video is asked for at once";
  ASSERT_TRUE(until("loaded"));
  EXPECT_TRUE(bt.interactable());
  EXPECT_EQ(GM::have_coin, 35);
}

TEST_F(Ads, TheSkillVideoGivesOneMoreUseAndTheCounterShowsIt) {
  for (int uses : {0, 10}) {
    open_with_manager();
    platform::Object& player = make("player");
    player.set_tag("Player");
    auto& body = static_cast<game::Player&>(attach(player, "Player"));
    // Called with a number, SkillNum adds it to the count, so passing the difference brings the
    // count to exactly uses. From 3, for instance, a target of 10 adds 7.
    body.SkillNum(uses - body.SkillNum());
    platform::Object& counter = make("ui_skill");
    auto& label = counter.add<platform::Text>();
    attach(counter, "UiSkill");
    platform::Button& bt = button("bt_skill_get", "BtSkillGet", "onAd");
    frames(1);
    // The last entry is checked, not a fixed index, because in the second round the log still
    // holds the first round's events.
    EXPECT_EQ(ads->events().back(), "rewarded " + ids().skill_video_unit + " load");
    ASSERT_TRUE(until("loaded"));
    bt.click();
    ASSERT_TRUE(until("rewarded"));
    EXPECT_EQ(body.SkillNum(), uses + 1);
    EXPECT_EQ(label.text(), std::to_string(uses + 1));
    frames(6);
    EXPECT_EQ(sound->one_shots_playing(), 1);
    // The ad has to be over before the next round opens its scene and clicks again.
    ASSERT_TRUE(until("closed"));
  }
}

struct DoubleCase {
  const char* screen_name;
  const char* screen_class;
  const char* button_class;
};

TEST_F(Ads, TheDoubleCoinVideoPaysTheAwardAgainOnceAndRemovesItsButton) {
  const DoubleCase cases[] = {{"game_over", "GameOver", "BtDoubleCoinGameOver"},
                              {"game_clear", "GameClear", "BtDoubleCoinGameClear"}};
  for (const DoubleCase& c : cases) {
    // Starting from zero lets the award be read straight from have_coin once the result screen has
    // run its first frame.
    GM::have_coin = 0;
    GM::game_level = 3;
    GM::game_mode = "collect";
    open_with_manager();
    for (const char* label : {"ui_best_time", "ui_game_time", "ui_coin"}) make(label).add<platform::Text>();
    attach(make(c.screen_name), c.screen_class);
    platform::Button& bt = button("bt_movie", c.button_class, "onAd");
    frames(1);
    const int award = GM::have_coin;
    ASSERT_GT(award, 0) << c.screen_class;
    EXPECT_EQ(ads->events().back(), "rewarded " + ids().double_coin_unit + " load");
    ASSERT_TRUE(until("loaded"));
    bt.click();
    ASSERT_TRUE(until("rewarded"));
    EXPECT_EQ(GM::have_coin, 2 * award) << c.screen_class;
    frames(1);
    EXPECT_EQ(scene().find("bt_movie"), nullptr) << c.screen_class;
    frames(5);  // 0.2 s
    EXPECT_EQ(sound->one_shots_playing(), 1) << c.screen_class;
    // The clip's length in frames. A 0.5 s clip gives 15, more than the 6 frames between the
    // coins, so both sound together; a 0.1 s clip gives 3, and only the second is left.
    const int first_ends = static_cast<int>(engine().audio().clip("coin")->length() * 30);
    frames(6);  // 0.4 s: the second coin, while the first may still sound
    EXPECT_EQ(sound->one_shots_playing(), first_ends > 6 ? 2 : 1) << c.screen_class;
    ASSERT_TRUE(until("closed"));
  }
}

TEST_F(Ads, AVideoClosedBeforeItsRewardGrantsNothing) {
  use(*platform::StandInScript::mode("close-early"));
  open_with_manager();
  platform::Button& bt = button("bt_up_coin", "BtUpCoin", "onAd");
  ASSERT_TRUE(until("loaded"));
  bt.click();
  ASSERT_TRUE(until("closed"));
  // Four seconds is far beyond the 0.2 s sound delay, so a late reward or sound would show up
  // here.
  frames(120);
  EXPECT_EQ(GM::have_coin, 0);
  EXPECT_EQ(sound->one_shots_playing(), 0);
  EXPECT_EQ(count("rewarded"), 0);
  // The close asks for a new video even though no reward was given.
  EXPECT_EQ(count("load"), 2);
}

TEST_F(Ads, AFailedLoadIsNotRetriedUntilAClose) {
  use(*platform::StandInScript::mode("fail"));
  open_with_manager();
  platform::Button& bt = button("bt_up_coin", "BtUpCoin", "onAd");
  // Five seconds leaves room for several tries at one a second, so a single load shows there is no
  // retry.
  frames(150);
  EXPECT_EQ(count("load"), 1);
  EXPECT_EQ(count("failed"), 1);
  EXPECT_FALSE(bt.interactable());
  // Enabled by hand so that the click reaches onAd while no video is loaded.
  bt.set_interactable(true);
  bt.click();  // nothing to show
  frames(1);
  EXPECT_EQ(count("opened"), 0);
}

TEST_F(Ads, AfterACloseFailingLoadsAreRetriedEverySecondUntilOneFills) {
  open_with_manager();
  platform::Button& bt = button("bt_up_coin", "BtUpCoin", "onAd");
  ASSERT_TRUE(until("loaded"));
  // Set only after the first video is in, so that just the later loads fail. Changing the script
  // in place keeps the log and seen, which use() would start over.
  ads->script().fail_loads = true;
  bt.click();
  ASSERT_TRUE(until("closed"));
  // After until("closed"), seen is the index of the entry that follows the close. It must exist
  // before the next line reads it.
  ASSERT_LT(seen, ads->events().size());
  EXPECT_TRUE(ads->events()[seen].ends_with(" load")) << "a new video is asked for at once";
  const int before = count("load");
  // Retries fall at 1 s and 2 s after the request made at the close, so this stops half a second
  // clear of either neighbour. The 30 frames further down pass the 3 s mark, where the third retry
  // fills.
  frames(75);  // 2.5 s after the close
  EXPECT_EQ(count("load"), before + 2);
  ads->script().fail_loads = false;
  frames(30);
  EXPECT_EQ(count("load"), before + 3);
  ASSERT_TRUE(until("loaded"));
  frames(90);
  EXPECT_EQ(count("load"), before + 3) << "no more requests once a video is in";
  EXPECT_TRUE(bt.interactable());
}

TEST_F(Ads, TheFirstManagerOutlivesSceneLoadsAndASecondOneRemovesItself) {
  write_scene("with_manager", R"({"objects": [
    {"name": "ad_manager", "components": [{"type": "AudioSource"}, {"type": "AdRewardVideo", "se_coin": "coin"}]},
    {"name": "bt_up_coin", "components": [{"type": "Button", "on_click": "BtUpCoin.onAd"}, {"type": "BtUpCoin"}]}]})");
  engine().open_scene("with_manager");
  frames(1);
  AdRewardVideo* first = AdRewardVideo::instance;
  ASSERT_NE(first, nullptr);
  engine().load_scene("with_manager");
  frames(2);
  EXPECT_EQ(AdRewardVideo::instance, first);
  int managers = 0;
  // A destroyed object may still be in the scene's list, so those are left out of the count.
  for (const auto& o : scene().objects()) managers += o->name() == "ad_manager" && !o->destroyed();
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(count("initialize " + ids().app_id), 1);

  ASSERT_TRUE(until("loaded"));
  scene().find("bt_up_coin")->get<platform::Button>()->click();
  ASSERT_TRUE(until("closed"));
  // Had both managers paid for the same video, this would be 60.
  EXPECT_EQ(GM::have_coin, 30) << "rewarded once, by the first manager";
}

TEST_F(Ads, AdSingleShowsALoadedAdByItsChanceAndReloadsAfterEachClose) {
  config_.seeded = true;
  make_engine();
  use(platform::StandInScript{});
  engine().open_scene("screen");
  auto& always = static_cast<game::AdSingle&>(attach(make("ad_single"), "AdSingle"));
  // With one possible draw the result is always 0, the value that shows the ad.
  always.rand_num = 1;
  ASSERT_TRUE(until("loaded"));
  always.showAd();
  frames(1);
  EXPECT_EQ(count("opened"), 1);
  // Switched while the ad is open, so the reload at its close fails and the retries begin.
  ads->script().fail_loads = true;
  ASSERT_TRUE(until("closed"));
  frames(1);
  EXPECT_EQ(ads->events().back(), "interstitial " + ids().ad_single_unit + " load");
  frames(60);
  EXPECT_EQ(count("load"), 4) << "the first load, then one at the close and one a second";

  ads->script().fail_loads = false;
  ASSERT_TRUE(until("loaded"));
  always.rand_num = 1000000;  // a draw of 0 is one in a million; the seeded run does not hit it
  // Both counts below stay at 1 from the first show, although an ad is loaded through all twenty
  // calls.
  for (int i = 0; i < 20; ++i) always.showAd();
  frames(1);
  EXPECT_EQ(count("opened"), 1);
  EXPECT_EQ(count("show"), 1);
}

/// The back-to-title control on a result screen, with its `ui` object.
class BackToTitle : public Ads {
 protected:
  // Sets ui before the first frame runs. The returned reference and ui belong to this screen and
  // are replaced by the next call.
  game::BtBackToTitle& open_screen() {
    engine().open_scene("screen");
    ui = &make("ui");
    auto& bt = static_cast<game::BtBackToTitle&>(attach(make("bt_back_to_title"), "BtBackToTitle"));
    bt.ui = ui;
    frames(1);
    return bt;
  }
  platform::Object* ui = nullptr;
};

TEST_F(BackToTitle, WithNoAdLoadedItSavesAndReturnsAtOnce) {
  game::BtBackToTitle& bt = open_screen();
  GM::have_coin = 77;
  engine().time().time_scale = 0;
  bt.backToTitle();
  // Read before any frame runs, so the save has to happen inside backToTitle() itself; the scene
  // changes only in the next frame.
  EXPECT_EQ(engine().prefs().get_int("have_coin", 0), 77);
  EXPECT_EQ(engine().time().time_scale, 1);
  EXPECT_FALSE(ui->active_self());
  frames(1);
  EXPECT_EQ(scene().name(), "scene_title");
  EXPECT_EQ(count("show"), 0);
}

TEST_F(BackToTitle, WithAnAdLoadedItSavesFirstAndReturnsOnlyWhenTheAdCloses) {
  for (float scale : {1.0f, 0.0f}) {  // the second press comes from a paused screen
    game::BtBackToTitle& bt = open_screen();
    ASSERT_TRUE(until("loaded"));
    // Gives 41, then 40, so the second round's save check cannot pass on the value the first round
    // stored.
    GM::have_coin = 40 + static_cast<int>(scale);
    engine().time().time_scale = scale;
    bt.backToTitle();
    EXPECT_EQ(engine().prefs().get_int("have_coin", 0), GM::have_coin);
    frames(30);
    EXPECT_EQ(scene().name(), "screen");
    EXPECT_TRUE(ui->active_self());
    EXPECT_NE(scene().find(platform::AdPlaceholder::kRootName), nullptr);
    ASSERT_TRUE(until("closed"));
    EXPECT_EQ(engine().time().time_scale, 1);
    frames(1);
    EXPECT_EQ(scene().name(), "scene_title");
    // The log spans both rounds, so the total is 1 after the first screen and 2 after the second.
    EXPECT_EQ(count("interstitial " + ids().back_to_title_unit + " load"), scale == 1 ? 1 : 2)
        << "one load for each screen";
  }
}

}  // namespace front_test

namespace front_test {

TEST_F(BackToTitle, TheRunsTitleButtonAsksFirstInTheLanguageAndNoLeavesTheRunPaused) {
  for (const char* lang : {"jp", "en"}) {
    GM::lang = lang;
    auto dialog = std::make_unique<platform::ScriptedDialog>();
    platform::ScriptedDialog& asked = *dialog;
    engine().set_dialog(std::move(dialog));
    game::BtBackToTitle& bt = open_screen();
    bt.ask_first = true;
    // Different amounts per language, because the first round's yes leaves 5 in the store. With
    // the same amount again, the check that no saves nothing would fail in the second round.
    GM::have_coin = GM::lang == "jp" ? 5 : 6;
    engine().time().time_scale = 0;
    bt.backToTitle();
    ASSERT_EQ(asked.events().size(), 2u);
    EXPECT_EQ(asked.events()[0], "labels: Yes, No, Close");
    const char* question = GM::lang == "jp" ? "タイトルに戻りますか？\nこのプレイは終了します"
                                            : "Return to the title?\nThis run will end.";
    EXPECT_EQ(asked.events()[1], std::string("select: ") + question);
    asked.answer(false);
    frames(2);
    EXPECT_EQ(scene().name(), "screen");
    EXPECT_EQ(engine().time().time_scale, 0);
    EXPECT_TRUE(ui->active_self());
    EXPECT_NE(engine().prefs().get_int("have_coin", -1), GM::have_coin) << "nothing happened";

    // Asks a second time. The yes saves and restores the time scale within answer(), before a
    // frame runs.
    bt.backToTitle();
    asked.answer(true);
    EXPECT_EQ(engine().prefs().get_int("have_coin", -1), GM::have_coin);
    EXPECT_EQ(engine().time().time_scale, 1);
    frames(1);
    EXPECT_EQ(scene().name(), "scene_title");
  }
}

}  // namespace front_test
