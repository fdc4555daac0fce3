/*
 * Registers the ad classes under string names; the four from BtUpCoin to BtDoubleCoinGameClear are
 * instantiations of one template, RewardButton, so each is registered separately.
 */
#include "ads/ad_reward_video.h"
#include "ads/ad_single.h"
#include "ads/bt_back_to_title.h"
#include "ads/reward_button.h"
#include "game/register_game.h"
#include "platform/core/registry.h"

namespace game {

void register_ads(platform::Registry& r) {
  r.add_declared<AdRewardVideo>("AdRewardVideo");
  r.add_declared<BtUpCoin>("BtUpCoin");
  r.add_declared<BtSkillGet>("BtSkillGet");
  r.add_declared<BtDoubleCoinGameOver>("BtDoubleCoinGameOver");
  r.add_declared<BtDoubleCoinGameClear>("BtDoubleCoinGameClear");
  r.add_declared<AdSingle>("AdSingle");
  r.add_declared<BtBackToTitle>("BtBackToTitle");
}

}  // namespace game
