#include "ads/bt_back_to_title.h"

#include "ads/ad_settings.h"
#include "ads/interstitial_handlers.h"
#include "frontend/localized.h"
#include "platform/core/engine.h"
#include "platform/dialog/dialog.h"
#include "platform/core/field_codecs.h"
#include "state/gm.h"

namespace game {

void BtBackToTitle::declare(platform::ClassBuilder<BtBackToTitle>& c) {
  c.field("ui", &BtBackToTitle::ui)
      .field("ask_first", &BtBackToTitle::ask_first)
      .op("backToTitle", &BtBackToTitle::backToTitle);
}

void BtBackToTitle::start() {
  unitIdAndroid = AdSettings::get(engine()).back_to_title_unit;
  RequestInterstitial();
}

// Loaded once per scene and shown at most once: the scene is left when it closes.
void BtBackToTitle::RequestInterstitial() {
  unitId = unitIdAndroid;
  interstitial = make_interstitial(engine().ads(), unitId, this);
  request = platform::AdRequest{};
  interstitial->load(request);
}

// "No" leaves everything as it was: a paused run stays paused.
void BtBackToTitle::backToTitle() {
  if (!ask_first) {
    leave();
    return;
  }
  platform::Dialog& dialog = engine().dialog();
  dialog.set_labels("Yes", "No", "Close");
  const char* question = localized("タイトルに戻りますか？\nこのプレイは終了します", "Return to the title?\nThis run will end.");
  dialog.show_select(question, [this, still = std::weak_ptr<int>(alive)](bool yes) {
    if (yes && still.lock()) leave();
  });
}

// The state is saved before the ad either way.
void BtBackToTitle::leave() {
  GM::dataSave(engine().prefs());
  if (interstitial && interstitial->is_loaded()) {
    interstitial->show();
    return;
  }
  returnTitle();
}

// A paused screen has time scale 0: the title must not start frozen.
void BtBackToTitle::returnTitle() {
  engine().time().time_scale = 1;
  if (ui) ui->set_active(false);
  engine().load_scene("scene_title");
}

void BtBackToTitle::HandleOnAdLoaded(platform::InterstitialAd&, const platform::AdLoaded&) {}
void BtBackToTitle::HandleOnAdFailedToLoad(platform::InterstitialAd&, const platform::AdFailedToLoad&) {}
void BtBackToTitle::HandleOnAdOpened(platform::InterstitialAd&, const platform::AdOpened&) {}
void BtBackToTitle::HandleOnAdLeavingApplication(platform::InterstitialAd&, const platform::AdLeftApplication&) {}

void BtBackToTitle::HandleOnAdClosed(platform::InterstitialAd&, const platform::AdClosed&) { returnTitle(); }

}  // namespace game
