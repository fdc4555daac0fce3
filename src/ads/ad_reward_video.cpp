/*
 * Carries a rewarded video from request to payout. A scene's button passes its unit and reward
 * kind to setUnitId, which loads the video, and showAd plays it once it is in. The SDK then
 * reports back through the subscribed handlers: the rewarded event pays according to the stored
 * reward string, and the closed event starts a coroutine that requests the next video. Unit and
 * reward are single shared values, so the latest setUnitId call decides both. Until start has
 * fetched the SDK's video, loading and showing do nothing.
 */
#include "ads/ad_reward_video.h"

#include "ads/ad_settings.h"
#include "platform/audio/audio_codecs.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "player/player.h"
#include "player/ui_skill.h"
#include "run/component_of.h"
#include "run/game_clear.h"
#include "run/game_over.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr int kCoinReward = 30;
constexpr float kSoundDelay = 0.2f;
constexpr float kReloadInterval = 1;
}  // namespace

AdRewardVideo* AdRewardVideo::instance = nullptr;

// Starts before the reward buttons of its scene: they load through it, and the SDK must be up by then.
void AdRewardVideo::declare(platform::ClassBuilder<AdRewardVideo>& c) {
  c.order(-100).field("se_coin", &AdRewardVideo::se_coin).field("se_skill", &AdRewardVideo::se_skill);
}

void AdRewardVideo::awake() {
  // A later manager leaves before it touches the shared pointer, and on_detached clears that
  // pointer only for its owner, so removing the duplicate keeps the first manager registered.
  if (instance) {
    destroy(object());
    return;
  }
  instance = this;
  engine().keep_alive(object());
  appIdAndroid = AdSettings::get(engine()).app_id;
}

void AdRewardVideo::start() { InitRewardBasedVideo(); }

void AdRewardVideo::InitRewardBasedVideo() {
  appId = appIdAndroid;
  platform::AdSdk& sdk = engine().ads();
  // The SDK is initialized before its rewarded video is taken and before any handler or load
  // request reaches it.
  sdk.initialize(appId);
  rewardBasedVideo = &sdk.rewarded_video();
  rewardBasedVideo->loaded.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoLoaded);
  rewardBasedVideo->failed_to_load.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoFailedToLoad);
  rewardBasedVideo->opened.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoOpened);
  rewardBasedVideo->started.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoStarted);
  rewardBasedVideo->rewarded.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoRewarded);
  rewardBasedVideo->closed.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoClosed);
  rewardBasedVideo->left_application.subscribe(this, &AdRewardVideo::HandleRewardBasedVideoLeftApplication);
  audio_source = object().get<platform::AudioSource>();
}

// This is a copy taken once per update, so it can lag behind the SDK; showAd therefore asks the
// SDK itself again.
void AdRewardVideo::update() { ready_video = rewardBasedVideo && rewardBasedVideo->is_loaded(); }

void AdRewardVideo::on_detached() {
  // The handlers were subscribed with this object as their target, so they are withdrawn before it
  // goes away. The pointer is still null if start never ran.
  if (rewardBasedVideo) rewardBasedVideo->unsubscribe(this);
  if (instance == this) instance = nullptr;
}

void AdRewardVideo::setUnitId(const std::string& unit_id, const std::string& reward_type) {
  // Both values are stored before loading, since loadAd reads unitId. They stay in force for later
  // reloads until the next call replaces them.
  unitId = unit_id;
  reward = reward_type;
  loadAd();
}

void AdRewardVideo::loadAd() {
  request = platform::AdRequest{};
  if (rewardBasedVideo) rewardBasedVideo->load(request, unitId);
}

void AdRewardVideo::showAd() {
  if (rewardBasedVideo && rewardBasedVideo->is_loaded()) rewardBasedVideo->show();
}

void AdRewardVideo::HandleRewardBasedVideoLoaded(platform::RewardedVideoAd&, const platform::AdLoaded&) {}
void AdRewardVideo::HandleRewardBasedVideoFailedToLoad(platform::RewardedVideoAd&, const platform::AdFailedToLoad&) {}
void AdRewardVideo::HandleRewardBasedVideoOpened(platform::RewardedVideoAd&, const platform::AdOpened&) {}
void AdRewardVideo::HandleRewardBasedVideoStarted(platform::RewardedVideoAd&, const platform::AdStarted&) {}
void AdRewardVideo::HandleRewardBasedVideoLeftApplication(platform::RewardedVideoAd&,
                                                          const platform::AdLeftApplication&) {}

// The SDK's own reward type and amount are ignored: the button of the scene chose the reward.
void AdRewardVideo::HandleRewardBasedVideoRewarded(platform::RewardedVideoAd&, const platform::AdRewarded&) {
  // The strings must match what the buttons pass to setUnitId; any other kind pays nothing and
  // plays no sound.
  if (reward == "coin") {
    GM::addCoin(engine().prefs(), kCoinReward);
    start_coroutine(coinSound());
  } else if (reward == "skill") {
    // Player and counter are looked up separately, so a scene that lacks one still updates the
    // other.
    if (Player* player = component_of<Player>(find_with_tag("Player"))) player->SkillNum(1);
    if (UiSkill* counter = component_of<UiSkill>(find("ui_skill"))) counter->displayNum();
    start_coroutine(skillSound());
  } else if (reward == "double_coin_game_over") {
    doubleCoin<GameOver>("game_over");
  } else if (reward == "double_coin_game_clear") {
    doubleCoin<GameClear>("game_clear");
  }
}

// The double-coin button goes, so that a screen pays its award twice at most.
template <class Screen>
void AdRewardVideo::doubleCoin(const char* screen_name) {
  // The sound and the button's removal do not depend on the screen being found.
  if (Screen* screen = component_of<Screen>(find(screen_name))) screen->upCoin();
  start_coroutine(wCoinSound());
  if (platform::Object* button = find("bt_movie")) destroy(*button);
}

void AdRewardVideo::HandleRewardBasedVideoClosed(platform::RewardedVideoAd&, const platform::AdClosed&) {
  // Closing leads here whether or not the reward was earned, since payment is handled by its own
  // event.
  start_coroutine(reloadRewardBasedVideo());
}

platform::Task AdRewardVideo::coinSound() {
  co_await platform::wait_seconds(kSoundDelay);
  if (audio_source) audio_source->play_one_shot(se_coin);
}

platform::Task AdRewardVideo::skillSound() {
  co_await platform::wait_seconds(kSoundDelay);
  if (audio_source) audio_source->play_one_shot(se_skill);
}

platform::Task AdRewardVideo::wCoinSound() {
  // The coin sound plays twice, about 0.2 and 0.4 seconds after the reward, to mark the doubled
  // award.
  co_await platform::wait_seconds(kSoundDelay);
  if (audio_source) audio_source->play_one_shot(se_coin);
  co_await platform::wait_seconds(kSoundDelay);
  if (audio_source) audio_source->play_one_shot(se_coin);
}

// Asks again every second until a video is in; it runs on the surviving manager, across scenes.
platform::Task AdRewardVideo::reloadRewardBasedVideo() {
  // The first request goes out at once and the check repeats after each wait. If a video arrives
  // after 2.5 seconds, requests go out at about 0, 1 and 2 seconds and the loop ends at 3. A unit
  // changed meanwhile is used by the next request.
  while (rewardBasedVideo && !rewardBasedVideo->is_loaded()) {
    loadAd();
    co_await platform::wait_seconds(kReloadInterval);
  }
}

}  // namespace game
