#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_sdk.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The back-to-title control: saves, shows its interstitial when one is ready, and returns to the
/// title at normal speed once the ad is closed, or at once when none is ready.
class BtBackToTitle : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtBackToTitle>& c);
  /// Sets up and loads the interstitial, once for the scene.
  void start() override;

  /// Copies the unit, creates the interstitial, subscribes the handlers and loads it.
  void RequestInterstitial();
  /// The click: asks first when ask_first is set, then leaves.
  void backToTitle();
  /// Saves the game state, then shows the ad or returns.
  void leave();
  /// Time scale 1, ui hidden, "scene_title" loaded.
  void returnTitle();

  /// SDK event: an ad loaded.
  void HandleOnAdLoaded(platform::InterstitialAd& sender, const platform::AdLoaded& args);
  /// SDK event: a load failed.
  void HandleOnAdFailedToLoad(platform::InterstitialAd& sender, const platform::AdFailedToLoad& args);
  /// SDK event: the ad covers the game.
  void HandleOnAdOpened(platform::InterstitialAd& sender, const platform::AdOpened& args);
  /// SDK event: the ad went away; finishes the return to the title.
  void HandleOnAdClosed(platform::InterstitialAd& sender, const platform::AdClosed& args);
  /// SDK event: the player left the app through the ad.
  void HandleOnAdLeavingApplication(platform::InterstitialAd& sender, const platform::AdLeftApplication& args);

  platform::Object* ui = nullptr;  ///< Hidden just before the title loads.
  bool ask_first = false;          ///< Asks with the yes/no dialog before leaving (a run would be lost).

 private:
  std::shared_ptr<int> alive = std::make_shared<int>(0);  // the dialog's answer may outlive this button
  std::string unitId;
  std::string unitIdAndroid;
  std::unique_ptr<platform::InterstitialAd> interstitial;
  platform::AdRequest request;
};

}  // namespace game
