#pragma once
// The fixed labels of the title, rules and result screens.
#include "frontend/localized_label.h"

namespace game {

/// Each label's Japanese and English text.
namespace label_text {
inline constexpr LabelText title{"ノ ク タ ラ", "NOCTARA", true};
inline constexpr LabelText tweet{"感想をTweet", "Tweet on Twitter", true};
inline constexpr LabelText facebook{"Facebookでシェア", "Share on Facebook", true};
inline constexpr LabelText store{"アプリにコメントする", "Comment on app", true};
inline constexpr LabelText up_coin{"動画広告を見てコインを増量", "Watch video ads\nto get more coins", true};
inline constexpr LabelText lock_level_hell{
    "脱出条件は高くないが敵の歩く速度が最大\nもらえるCOINも最大\n最初からスキルが10回使える",
    "- Escape conditions are not severe, but enemy walking speed is maximum\n- The coin you get is greatest as "
    "well\n- You can use 10 skills from the beginning",
    true};
inline constexpr LabelText lock_mode_help{
    "館のどこかにいる生存者を全員助けるモード\n生存者は必ず部屋の中にいる\n隠れている部屋はランダム",
    "- Mode to help all survivors somewhere in the palace\n- Survivors are always in the room\n- The room where "
    "survivors are hiding is random",
    true};
inline constexpr LabelText lock_mode_bomb{
    "館に爆弾を設置していくモード\n設置場所は必ず敵から見える位置にある\n制限時間があり、過ぎるとゲームオーバー",
    "- Mode in which bombs are installed in the palace\n- The installation location is always in a position visible "
    "from the enemy\n- With time limit",
    true};
inline constexpr LabelText lock_mode_daylight{
    "館全体が明るい状態で始まる昼モード\nただし、レベルや敵の種類に関係なく\n敵の歩く速度が最大",
    "- Daylight mode where the entire palace begins in a bright state\n- However, regardless of the level or type of "
    "enemy the enemy walking speed is maximum",
    true};
inline constexpr LabelText lock_enemy_knight{
    "鎧をまとった騎士\n笑いながら近づいてくる\n歩く速度は遅いが、視界が広い",
    "- Armor knight\n- He comes closer while laughing\n- Walking speed is slow, but visibility is wide", true};
inline constexpr LabelText lock_enemy_lumika{
    "LUMIKA公式のかわいい女の子キャラクター\n日本語で近づいてくる\n歩く速度も視界もゾンビと同じ",
    "- Cute girl character of \"LUMIKA Official\"\n- She comes closer while speaking Japanese\n- Same walking speed "
    "and view as zombies",
    true};
inline constexpr LabelText rule_title{"- 必要条件を満たして脱出しろ -", "- Achieve the required conditions and escape -",
                                      false};
inline constexpr LabelText rule_item{"必要アイテム数", "Required", false};
inline constexpr LabelText rule_survivor{"必要救助数", "Required", false};
inline constexpr LabelText rule_bomb{"必要爆弾設置数", "Required", false};
inline constexpr LabelText rule_time_limit{"※タイムリミット有り", "* With time limit", false};
inline constexpr LabelText rule_get_skill{"視界ジャックの使用回数を増やす", "visionjack + 1", false};
inline constexpr LabelText rule_use_skill{"視界ジャックのスキルを使用", "Use visionjack skills", false};
inline constexpr LabelText rule_up_skill{"動画広告を最後まで見ると視界ジャックの使用回数が1回増える",
                                         "Watching the video ads to the end : visionjack + 1", false};
inline constexpr LabelText get_coin{"獲得コイン", "Acquired coins", false};
inline constexpr LabelText double_coin{"動画広告を見てコインを倍増させる", "Watch a video ads\nand double the coins",
                                       false};
inline constexpr LabelText skill_video{"動画を見て\n視界ジャック+1", "Watch a video\nvisionjack + 1", true};
}  // namespace label_text

using TxtTitle = LocalizedLabel<label_text::title>;                          ///< The game's title.
using TxtTweet = LocalizedLabel<label_text::tweet>;                          ///< The tweet button.
using TxtFacebook = LocalizedLabel<label_text::facebook>;                    ///< The share button.
using TxtStore = LocalizedLabel<label_text::store>;                          ///< The store page button.
using TxtUpCoin = LocalizedLabel<label_text::up_coin>;                       ///< The video-for-coins button.
using TxtLockLevelHell = LocalizedLabel<label_text::lock_level_hell>;        ///< The hell level's unlock.
using TxtLockModeHelp = LocalizedLabel<label_text::lock_mode_help>;          ///< The "HELP" mode's unlock.
using TxtLockModeBomb = LocalizedLabel<label_text::lock_mode_bomb>;          ///< The "BOMB" mode's unlock.
using TxtLockModeDaylight = LocalizedLabel<label_text::lock_mode_daylight>;  ///< The "DAYLIGHT" mode's unlock.
using TxtLockEnemyKnight = LocalizedLabel<label_text::lock_enemy_knight>;    ///< The "KNIGHT" enemy's unlock.
using TxtLockEnemyLumika = LocalizedLabel<label_text::lock_enemy_lumika>;    ///< The "LUMIKA CHAN" enemy's unlock.
using TxtRuleTitle = LocalizedLabel<label_text::rule_title>;                 ///< Heading of the rules screen.
using TxtRuleItem = LocalizedLabel<label_text::rule_item>;                   ///< The items required.
using TxtRuleSurvivor = LocalizedLabel<label_text::rule_survivor>;           ///< The rescues required.
using TxtRuleBomb = LocalizedLabel<label_text::rule_bomb>;                   ///< The bombs to plant.
using TxtRuleTimeLimit = LocalizedLabel<label_text::rule_time_limit>;        ///< The bomb mode's time-limit note.
using TxtRuleGetSkill = LocalizedLabel<label_text::rule_get_skill>;          ///< What a skill pick-up gives.
using TxtRuleUseSkill = LocalizedLabel<label_text::rule_use_skill>;          ///< What the skill button does.
using TxtRuleUpSkill = LocalizedLabel<label_text::rule_up_skill>;            ///< The video reward of one skill use.
using TxtGetCoin = LocalizedLabel<label_text::get_coin>;                     ///< The coins a run earned.
using TxtDoubleCoin = LocalizedLabel<label_text::double_coin>;               ///< The coin-doubling video button.
using TxtSkillVideo = LocalizedLabel<label_text::skill_video>;               ///< The run menu's video for a skill use.

}  // namespace game
