#pragma once
#include <string>

#include "platform/ads/ad_sdk.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

/// The rewarded-video manager: the one instance owns the SDK's rewarded video for the whole app,
/// survives every scene load, and grants the reward that the current scene's button chose.
class AdRewardVideo : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<AdRewardVideo>& c);
  /// The first manager becomes the instance and outlives scene loads; a later one removes itself.
  void awake() override;
  /// Sets up the SDK (InitRewardBasedVideo).
  void start() override;
  /// Refreshes ready_video from the SDK.
  void update() override;

  /// The one live manager; null until the first is created.
  static AdRewardVideo* instance;

  /// True while a video is loaded and can be shown.
  bool readyVideo() const { return ready_video; }
  /// Chooses the ad unit and the reward kind of the next video, then loads it.
  void setUnitId(const std::string& unit_id, const std::string& reward_type);
  /// Asks the SDK for a video of unitId with a new request.
  void loadAd();
  /// Shows the loaded video; nothing when none is loaded.
  void showAd();
  /// Initializes the SDK with the app identifier, takes its rewarded video and subscribes the handlers.
  void InitRewardBasedVideo();

  /// SDK event: a video loaded.
  void HandleRewardBasedVideoLoaded(platform::RewardedVideoAd& sender, const platform::AdLoaded& args);
  /// SDK event: a load failed.
  void HandleRewardBasedVideoFailedToLoad(platform::RewardedVideoAd& sender, const platform::AdFailedToLoad& args);
  /// SDK event: the video covers the game.
  void HandleRewardBasedVideoOpened(platform::RewardedVideoAd& sender, const platform::AdOpened& args);
  /// SDK event: the video began to play.
  void HandleRewardBasedVideoStarted(platform::RewardedVideoAd& sender, const platform::AdStarted& args);
  /// SDK event: the reward was earned; grants the reward kind chosen last.
  void HandleRewardBasedVideoRewarded(platform::RewardedVideoAd& sender, const platform::AdRewarded& args);
  /// SDK event: the video went away; starts asking for the next one.
  void HandleRewardBasedVideoClosed(platform::RewardedVideoAd& sender, const platform::AdClosed& args);
  /// SDK event: the player left the app through the video.
  void HandleRewardBasedVideoLeftApplication(platform::RewardedVideoAd& sender,
                                             const platform::AdLeftApplication& args);

  platform::AudioClipRef se_coin;   ///< The coin sound.
  platform::AudioClipRef se_skill;  ///< The skill sound.

 protected:
  void on_detached() override;

 private:
  template <class Screen>
  void doubleCoin(const char* screen_name);
  platform::Task coinSound();
  platform::Task skillSound();
  platform::Task wCoinSound();
  platform::Task reloadRewardBasedVideo();

  platform::AudioSource* audio_source = nullptr;
  std::string appId;
  std::string appIdAndroid;
  std::string unitId;
  platform::RewardedVideoAd* rewardBasedVideo = nullptr;
  platform::AdRequest request;
  std::string reward;
  bool ready_video = false;
};

}  // namespace game
