/*
 * Runs one interstitial for the scene it sits in. start copies the unit from the settings, creates
 * the ad with this object as its handler and requests it at once, so that it can be ready when the
 * scene triggers showAd. Closing the ad starts a coroutine that keeps requesting until the next
 * one is loaded.
 */
#include "ads/ad_single.h"

#include "ads/ad_settings.h"
#include "ads/interstitial_handlers.h"
#include "platform/core/engine.h"

namespace game {

namespace {
constexpr float kReloadInterval = 1;
}  // namespace

void AdSingle::declare(platform::ClassBuilder<AdSingle>& c) {
  c.field("rand_num", &AdSingle::rand_num).op("showAd", &AdSingle::showAd);
}

void AdSingle::start() {
  unitIdAndroid = AdSettings::get(engine()).ad_single_unit;
  RequestInterstitial();
}

void AdSingle::RequestInterstitial() {
  unitId = unitIdAndroid;
  interstitial = make_interstitial(engine().ads(), unitId, this);
  loadAd();
}

void AdSingle::loadAd() {
  request = platform::AdRequest{};
  if (interstitial) interstitial->load(request);
}

// A draw that misses is not repeated: the scene's next trigger draws again.
void AdSingle::showAd() {
  const int draw = engine().random().range(0, rand_num);
  // The draw comes before the check for a loaded ad, so a winning draw with nothing loaded is
  // spent and shows nothing.
  if (draw == 0 && interstitial && interstitial->is_loaded()) interstitial->show();
}

void AdSingle::HandleOnAdLoaded(platform::InterstitialAd&, const platform::AdLoaded&) {}
void AdSingle::HandleOnAdFailedToLoad(platform::InterstitialAd&, const platform::AdFailedToLoad&) {}
void AdSingle::HandleOnAdOpened(platform::InterstitialAd&, const platform::AdOpened&) {}
void AdSingle::HandleOnAdLeavingApplication(platform::InterstitialAd&, const platform::AdLeftApplication&) {}

void AdSingle::HandleOnAdClosed(platform::InterstitialAd&, const platform::AdClosed&) {
  start_coroutine(reloadInterstitial());
}

// Lives on this behaviour, so it ends with the scene.
platform::Task AdSingle::reloadInterstitial() {
  // The state is checked before each request, so an ad that is already loaded ends the loop
  // without another one.
  while (interstitial && !interstitial->is_loaded()) {
    loadAd();
    co_await platform::wait_seconds(kReloadInterval);
  }
}

}  // namespace game
