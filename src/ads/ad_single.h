#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_sdk.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// A stand-alone interstitial: loads when its scene starts and shows, by chance, when the scene
/// triggers showAd; after each close it asks for the next ad.
class AdSingle : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<AdSingle>& c);
  /// Sets up and loads the interstitial.
  void start() override;

  /// Copies the unit, creates the interstitial, subscribes the handlers and loads.
  void RequestInterstitial();
  /// Loads the interstitial with a new request.
  void loadAd();
  /// Shows a loaded ad when a draw from 0 to rand_num - 1 comes out 0.
  void showAd();

  /// SDK event: an ad loaded.
  void HandleOnAdLoaded(platform::InterstitialAd& sender, const platform::AdLoaded& args);
  /// SDK event: a load failed.
  void HandleOnAdFailedToLoad(platform::InterstitialAd& sender, const platform::AdFailedToLoad& args);
  /// SDK event: the ad covers the game.
  void HandleOnAdOpened(platform::InterstitialAd& sender, const platform::AdOpened& args);
  /// SDK event: the ad went away; starts asking for the next one.
  void HandleOnAdClosed(platform::InterstitialAd& sender, const platform::AdClosed& args);
  /// SDK event: the player left the app through the ad.
  void HandleOnAdLeavingApplication(platform::InterstitialAd& sender, const platform::AdLeftApplication& args);

  int rand_num = 0;  ///< The show chance is one in rand_num (0 and 1 show every time).

 private:
  platform::Task reloadInterstitial();

  std::string unitId;
  std::string unitIdAndroid;
  std::unique_ptr<platform::InterstitialAd> interstitial;
  platform::AdRequest request;
};

}  // namespace game
