#pragma once
#include <memory>
#include <string>

#include "platform/ads/ad_sdk.h"

namespace game {

/// Creates an interstitial for an ad unit with an owner's five handlers subscribed, in the SDK's order:
/// loaded, failed to load, opening, closed, leaving the application.
template <class Owner>
std::unique_ptr<platform::InterstitialAd> make_interstitial(platform::AdSdk& sdk, const std::string& unit_id,
                                                            Owner* owner) {
  auto ad = sdk.create_interstitial(unit_id);
  ad->loaded.subscribe(owner, &Owner::HandleOnAdLoaded);
  ad->failed_to_load.subscribe(owner, &Owner::HandleOnAdFailedToLoad);
  ad->opened.subscribe(owner, &Owner::HandleOnAdOpened);
  ad->closed.subscribe(owner, &Owner::HandleOnAdClosed);
  ad->left_application.subscribe(owner, &Owner::HandleOnAdLeavingApplication);
  return ad;
}

}  // namespace game
