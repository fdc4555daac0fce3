/*
 * Ties a rewarded-video button to the shared AdRewardVideo instance: start hands it the offer's
 * unit and reward, update copies its readiness onto the button, and onAd asks it to show.
 */
#include "ads/reward_button.h"

#include "ads/ad_reward_video.h"
#include "platform/core/object.h"
#include "platform/ui/widgets.h"

namespace game {

// Of several buttons starting in one scene, the last decides the unit and the kind.
template <class Offer>
void RewardButton<Offer>::start() {
  if (AdRewardVideo* manager = AdRewardVideo::instance)
    manager->setUnitId(AdSettings::get(engine()).*Offer::unit, Offer::reward);
  bt = object().template get<platform::Button>();
}

template <class Offer>
void RewardButton<Offer>::update() {
  if (bt) bt->set_interactable(AdRewardVideo::instance && AdRewardVideo::instance->readyVideo());
}

template <class Offer>
void RewardButton<Offer>::onAd() {
  if (AdRewardVideo* manager = AdRewardVideo::instance) manager->showAd();
}

// The member bodies live in this source file, so an offer without an instantiation here would not
// link.
template class RewardButton<CoinOffer>;
template class RewardButton<SkillOffer>;
template class RewardButton<GameOverDoubleOffer>;
template class RewardButton<GameClearDoubleOffer>;

}  // namespace game
