#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/ads/ad_placeholder.h"
#include "platform/ads/stand_in_ads.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/register_platform.h"
#include "platform/ui/widgets.h"

namespace {

using platform::StandInAds;
using platform::StandInScript;

/// An engine with a scripted stand-in whose rewarded video reports into a list.
class StandIn : public ::testing::Test {
 protected:
  void use(StandInScript script) {
    // The engine takes ownership below, so the raw pointer is taken before the move and stays
    // usable only while the engine keeps these ads.
    auto owned = std::make_unique<StandInAds>(engine, script);
    ads = owned.get();
    engine.set_ads(std::move(owned));
    video = &ads->rewarded_video();
    video->loaded.subscribe(this, [this](auto&, const auto&) { heard.push_back("loaded"); });
    video->failed_to_load.subscribe(this, [this](auto&, const auto& a) { heard.push_back("failed: " + a.reason); });
    video->opened.subscribe(this, [this](auto&, const auto&) { heard.push_back("opened"); });
    video->started.subscribe(this, [this](auto&, const auto&) { heard.push_back("started"); });
    video->rewarded.subscribe(this, [this](auto&, const auto&) { heard.push_back("rewarded"); });
    video->closed.subscribe(this, [this](auto&, const auto&) { heard.push_back("closed"); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 30);
  }
  /// Loads a video and waits until it is in.
  void load_video() {
    video->load({}, "pub-1/2");
    // 15 frames of 1/30 s make the 0.5 s that a load takes to fill.
    frames(15);
    ASSERT_TRUE(video->is_loaded());
  }
  platform::Button* close_button() {
    // Looked up afresh on each call, because a scene change replaces the placeholder's objects and
    // a stored pointer would dangle.
    platform::Object* o = engine.scene().find(platform::AdPlaceholder::kCloseName);
    return o ? o->get<platform::Button>() : nullptr;
  }
  platform::Text* countdown() {
    platform::Object* o = engine.scene().find("ad_countdown");
    return o ? o->get<platform::Text>() : nullptr;
  }

  // Declared ahead of the engine, which is built from it: members are initialised in this order
  // and destroyed in reverse.
  platform::Registry registry = [] {
    platform::Registry r;
    platform::register_platform(r);
    return r;
  }();
  ~StandIn() override { std::filesystem::remove_all(scenes_dir()); }
  /// One a process, as tests run side by side.
  static std::filesystem::path scenes_dir() {
    return std::filesystem::temp_directory_path() / ("noctara-stand-in-ads-" + std::to_string(::getpid()));
  }
  /// A scenes folder holding one empty scene, "empty".
  static platform::EngineConfig config() {
    const auto dir = scenes_dir();
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "empty.json") << R"({"objects": []})";
    platform::EngineConfig c;
    c.scenes_dir = dir.string();
    return c;
  }
  // config() writes the scene file while this member is being initialised, so the folder exists
  // before the engine is built.
  platform::Engine engine{config(), registry};
  StandInAds* ads = nullptr;
  platform::RewardedVideoAd* video = nullptr;
  std::vector<std::string> heard;
};

TEST_F(StandIn, ALoadFillsAfterItsDelayAndStaysLoadedUntilShown) {
  use(StandInScript{});
  video->load({}, "pub-1/2");
  frames(14);
  EXPECT_FALSE(video->is_loaded());
  frames(1);  // 0.5 s
  EXPECT_TRUE(video->is_loaded());
  frames(60);
  EXPECT_TRUE(video->is_loaded());
  video->show();
  // Showing uses up the load at once. No frame follows, so "opened" has not been heard yet.
  EXPECT_FALSE(video->is_loaded());
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded"}));
}

TEST_F(StandIn, FailingLoadsReportAndLeaveNothingToShow) {
  use(*StandInScript::mode("fail"));
  video->load({}, "pub-1/2");
  frames(30);
  // With nothing loaded, show() must neither draw a placeholder nor add an event after the
  // failure.
  video->show();
  frames(30);
  EXPECT_FALSE(video->is_loaded());
  EXPECT_EQ(engine.scene().find(platform::AdPlaceholder::kRootName), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"failed: no fill"}));
}

TEST_F(StandIn, AWatchedVideoCountsDownRewardsAtItsEndAndClosesItself) {
  use(StandInScript{});
  load_video();
  video->show();
  ASSERT_NE(close_button(), nullptr);
  // The first frame after show() opens the ad without counting as showing time, so n frames after
  // show() are n - 1 frames into the video.
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "started"}));
  frames(1);
  EXPECT_EQ(countdown()->text(), "3");
  // Now 62 frames after show(), 61 of them showing: 2.03 s of 3 are gone and the 0.97 s left is
  // displayed rounded up, as "1".
  frames(60);  // 2.03 s in
  EXPECT_EQ(countdown()->text(), "1");
  EXPECT_EQ(heard.back(), "started");
  frames(28);  // 2.97 s
  EXPECT_EQ(heard.back(), "started");
  frames(1);  // 3.0 s
  EXPECT_EQ(heard.back(), "rewarded");
  frames(15);  // and half a second more
  EXPECT_EQ(heard.back(), "closed");
  frames(1);
  EXPECT_EQ(engine.scene().find(platform::AdPlaceholder::kRootName), nullptr);
  // The ads' own log includes the load and show requests, which heard lacks, but has no entry for
  // "started".
  EXPECT_EQ(ads->events(), (std::vector<std::string>{"rewarded pub-1/2 load", "rewarded pub-1/2 loaded",
                                                     "rewarded pub-1/2 show", "rewarded pub-1/2 opened",
                                                     "rewarded pub-1/2 rewarded", "rewarded pub-1/2 closed"}));
}

TEST_F(StandIn, TheCloseControlEndsAVideoBeforeItsReward) {
  StandInScript script;
  // The video no longer closes itself, so only the click can produce the "closed" expected below.
  script.close_at_end = false;
  use(script);
  load_video();
  video->show();
  frames(30);
  close_button()->click();
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "started", "closed"}));
}

TEST_F(StandIn, TheCloseEarlyModeClosesAfterOneSecondWithoutAReward) {
  use(*StandInScript::mode("close-early"));
  load_video();
  video->show();
  frames(30);  // opened, then 29 frames of showing
  EXPECT_EQ(heard.back(), "started");
  // The 31st frame after show() is the 30th of showing, which reaches the 1.0 s of close_early,
  // well before the reward at 3 s.
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "started", "closed"}));
}

TEST_F(StandIn, AnAdKeepsCoveringTheGameWhenTheSceneChangesUnderIt) {
  use(StandInScript{});
  auto ad = ads->create_interstitial("pub-1/9");
  int closed = 0;
  ad->closed.subscribe(this, [&closed](auto&, const auto&) { ++closed; });
  ad->load({});
  frames(15);
  ad->show();
  frames(2);
  engine.open_scene("empty");  // replaces the scene the placeholder was drawn in
  frames(1);
  // The new scene was loaded with no objects, so a close control found in it proves that the
  // placeholder was drawn again.
  EXPECT_NE(close_button(), nullptr);
  close_button()->click();
  frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ads->events().back(), "interstitial pub-1/9 closed");
}

TEST_F(StandIn, OneAdShowsAtATime) {
  use(StandInScript{});
  auto ad = ads->create_interstitial("pub-1/9");
  ad->load({});
  // The 15 frames stepped in here also fill the interstitial requested just before.
  load_video();
  video->show();
  ad->show();
  // The refused show() must not use up the load: the interstitial can still be shown later.
  EXPECT_TRUE(ad->is_loaded());
  EXPECT_EQ(engine.scene().objects().size(), 5u);  // one placeholder: root, caption, countdown, close, its label
}

TEST_F(StandIn, ModesAreKnownByName) {
  EXPECT_FALSE(StandInScript::mode("fill")->fail_loads);
  EXPECT_TRUE(StandInScript::mode("fail")->fail_loads);
  EXPECT_EQ(StandInScript::mode("close-early")->close_early, std::optional<float>(1.0f));
  // An unknown name gives an empty optional, so callers must check before dereferencing.
  EXPECT_FALSE(StandInScript::mode("never"));
}

}  // namespace
