/*
 * Enters the front end's behaviours in the registry, each under a string equal to its C++ type
 * name. Several of those names are aliases of one class template with different arguments, so the
 * string given here is what tells them apart by name. The classes describe their own operations
 * and fields in a static declare(), which keeps this list to a single line per behaviour.
 */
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
#include "frontend/store_notice.h"
#include "frontend/unlocks.h"
#include "platform/core/registry.h"

namespace game {

void register_frontend(platform::Registry& r) {
  r.add_declared<StoreNotice>("StoreNotice");
  r.add_declared<TxtTitle>("TxtTitle");
  r.add_declared<TxtTweet>("TxtTweet");
  r.add_declared<TxtFacebook>("TxtFacebook");
  r.add_declared<TxtStore>("TxtStore");
  r.add_declared<TxtUpCoin>("TxtUpCoin");
  r.add_declared<TxtLockLevelHell>("TxtLockLevelHell");
  r.add_declared<TxtLockModeHelp>("TxtLockModeHelp");
  r.add_declared<TxtLockModeBomb>("TxtLockModeBomb");
  r.add_declared<TxtLockModeDaylight>("TxtLockModeDaylight");
  r.add_declared<TxtLockEnemyKnight>("TxtLockEnemyKnight");
  r.add_declared<TxtLockEnemyLumika>("TxtLockEnemyLumika");
  r.add_declared<TxtRuleTitle>("TxtRuleTitle");
  r.add_declared<TxtRuleItem>("TxtRuleItem");
  r.add_declared<TxtRuleSurvivor>("TxtRuleSurvivor");
  r.add_declared<TxtRuleBomb>("TxtRuleBomb");
  r.add_declared<TxtRuleTimeLimit>("TxtRuleTimeLimit");
  r.add_declared<TxtRuleGetSkill>("TxtRuleGetSkill");
  r.add_declared<TxtRuleUseSkill>("TxtRuleUseSkill");
  r.add_declared<TxtRuleUpSkill>("TxtRuleUpSkill");
  r.add_declared<TxtGetCoin>("TxtGetCoin");
  r.add_declared<TxtDoubleCoin>("TxtDoubleCoin");
  r.add_declared<TxtSkillVideo>("TxtSkillVideo");
  // Three instantiations of RulePage that run the same start() with different RulePageSpec
  // constants; "RuleCollect" serves both "collect" and "daylight".
  r.add_declared<RuleCollect>("RuleCollect");
  r.add_declared<RuleHelp>("RuleHelp");
  r.add_declared<RuleBomb>("RuleBomb");

  // The mode and enemy menus both name an operation "changeMode"; each belongs to its own class,
  // so the two do not share a handler.
  r.add_declared<SelectLevel>("SelectLevel");
  r.add_declared<SelectMode>("SelectMode");
  r.add_declared<SelectEnemy>("SelectEnemy");
  r.add_declared<SelectLang>("SelectLang");
  r.add_declared<BuyHell>("BuyHell");
  r.add_declared<BuyHelp>("BuyHelp");
  r.add_declared<BuyBomb>("BuyBomb");
  r.add_declared<BuyDaylight>("BuyDaylight");
  r.add_declared<BuyKnight>("BuyKnight");
  r.add_declared<BuyLumikaChan>("BuyLumikaChan");

  // An alias of StorySequence with the opening's texts; its declare() names the fields "ui_txt"
  // and "se_enterkey".
  r.add_declared<Opening>("Opening");
  r.add_declared<Escape>("Escape");

  r.add_declared<BtPlay>("BtPlay");
  r.add_declared<BtOk>("BtOk");
  r.add_declared<BtStart>("BtStart");
  r.add_declared<BtResult>("BtResult");
  r.add_declared<LoadSceneGame>("LoadSceneGame");
  r.add_declared<AndroidBackKey>("AndroidBackKey");
  // The address of a GM sound flag is the template argument, which makes these three distinct
  // types although they share the operation name "changeToggle".
  r.add_declared<BtSoundBgm>("BtSoundBgm");
  r.add_declared<BtSoundSe>("BtSoundSe");
  r.add_declared<BtSoundVoice>("BtSoundVoice");
  r.add_declared<AM>("AM");

  r.add_declared<BtAppStore>("BtAppStore");
  r.add_declared<BtFacebook>("BtFacebook");
  r.add_declared<BtTweet>("BtTweet");
}

}  // namespace game
