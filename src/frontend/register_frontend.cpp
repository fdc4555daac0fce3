#include "game/register_game.h"

#include "frontend/am.h"
#include "frontend/android_back_key.h"
#include "frontend/bt_app_store.h"
#include "frontend/bt_facebook.h"
#include "frontend/bt_ok.h"
#include "frontend/bt_play.h"
#include "frontend/bt_result.h"
#include "frontend/bt_start.h"
#include "frontend/bt_tweet.h"
#include "frontend/escape.h"
#include "frontend/labels.h"
#include "frontend/load_scene_game.h"
#include "frontend/opening.h"
#include "frontend/rule_page.h"
#include "frontend/select_enemy.h"
#include "frontend/select_lang.h"
#include "frontend/select_level.h"
#include "frontend/select_mode.h"
#include "frontend/sound_toggle.h"
#include "frontend/unlocks.h"
#include "platform/core/registry.h"

namespace game {

namespace {
template <class T>
void add(platform::Registry& r, const char* name) {
  auto c = r.add<T>(name);
  T::declare(c);
}
}  // namespace

void register_frontend(platform::Registry& r) {
  add<TxtTitle>(r, "TxtTitle");
  add<TxtTweet>(r, "TxtTweet");
  add<TxtFacebook>(r, "TxtFacebook");
  add<TxtStore>(r, "TxtStore");
  add<TxtUpCoin>(r, "TxtUpCoin");
  add<TxtLockLevelHell>(r, "TxtLockLevelHell");
  add<TxtLockModeHelp>(r, "TxtLockModeHelp");
  add<TxtLockModeBomb>(r, "TxtLockModeBomb");
  add<TxtLockModeDaylight>(r, "TxtLockModeDaylight");
  add<TxtLockEnemyKnight>(r, "TxtLockEnemyKnight");
  add<TxtLockEnemyLumika>(r, "TxtLockEnemyLumika");
  add<TxtRuleTitle>(r, "TxtRuleTitle");
  add<TxtRuleItem>(r, "TxtRuleItem");
  add<TxtRuleSurvivor>(r, "TxtRuleSurvivor");
  add<TxtRuleBomb>(r, "TxtRuleBomb");
  add<TxtRuleTimeLimit>(r, "TxtRuleTimeLimit");
  add<TxtRuleGetSkill>(r, "TxtRuleGetSkill");
  add<TxtRuleUseSkill>(r, "TxtRuleUseSkill");
  add<TxtRuleUpSkill>(r, "TxtRuleUpSkill");
  add<TxtGetCoin>(r, "TxtGetCoin");
  add<TxtDoubleCoin>(r, "TxtDoubleCoin");
  add<RuleCollect>(r, "RuleCollect");
  add<RuleHelp>(r, "RuleHelp");
  add<RuleBomb>(r, "RuleBomb");

  add<SelectLevel>(r, "SelectLevel");
  add<SelectMode>(r, "SelectMode");
  add<SelectEnemy>(r, "SelectEnemy");
  add<SelectLang>(r, "SelectLang");
  add<BuyHell>(r, "BuyHell");
  add<BuyHelp>(r, "BuyHelp");
  add<BuyBomb>(r, "BuyBomb");
  add<BuyDaylight>(r, "BuyDaylight");
  add<BuyKnight>(r, "BuyKnight");
  add<BuyLumikaChan>(r, "BuyLumikaChan");

  add<Opening>(r, "Opening");
  add<Escape>(r, "Escape");

  add<BtPlay>(r, "BtPlay");
  add<BtOk>(r, "BtOk");
  add<BtStart>(r, "BtStart");
  add<BtResult>(r, "BtResult");
  add<LoadSceneGame>(r, "LoadSceneGame");
  add<AndroidBackKey>(r, "AndroidBackKey");
  add<BtSoundBgm>(r, "BtSoundBgm");
  add<BtSoundSe>(r, "BtSoundSe");
  add<BtSoundVoice>(r, "BtSoundVoice");
  add<AM>(r, "AM");

  add<BtAppStore>(r, "BtAppStore");
  add<BtFacebook>(r, "BtFacebook");
  add<BtTweet>(r, "BtTweet");
}

}  // namespace game
