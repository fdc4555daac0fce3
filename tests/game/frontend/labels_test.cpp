/*
 * Checks the texts that the interface labels and rule pages choose from the static language, mode
 * and level in GM. Components are attached by class name through the registry, as a scene file
 * would do it, and write their text once frames run. GM therefore has to be set before the first
 * frame, because some labels read the language only once.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "front_fixture.h"
#include "platform/ui/widgets.h"

namespace front_test {

using game::GM;

namespace {
// The expected texts for one label class. every_frame marks a label that follows a language change
// while it is shown; the others keep the text they started with.
struct LabelCase {
  const char* cls;
  const char* jp;
  const char* en;
  bool every_frame;
};

// Tests match this table to the created labels by index. A row needs the registered class name,
// since attach() throws for an unknown one.
const LabelCase kLabels[] = {
    {"TxtTitle", "ノ ク タ ラ", "NOCTARA", true},
    {"TxtTweet", "感想をTweet", "Tweet on Twitter", true},
    {"TxtFacebook", "Facebookでシェア", "Share on Facebook", true},
    {"TxtStore", "アプリにコメントする", "Comment on app", true},
    {"TxtUpCoin", "動画広告を見てコインを増量", "Watch video ads\nto get more coins", true},
    {"TxtLockLevelHell", "脱出条件は高くないが敵の歩く速度が最大\nもらえるCOINも最大\n最初からスキルが10回使える",
     "- Escape conditions are not severe, but enemy walking speed is maximum\n- The coin you get is greatest as "
     "well\n- You can use 10 skills from the beginning",
     true},
    {"TxtLockModeHelp", "館のどこかにいる生存者を全員助けるモード\n生存者は必ず部屋の中にいる\n隠れている部屋はランダム",
     "- Mode to help all survivors somewhere in the palace\n- Survivors are always in the room\n- The room where "
     "survivors are hiding is random",
     true},
    {"TxtLockModeBomb",
     "館に爆弾を設置していくモード\n設置場所は必ず敵から見える位置にある\n制限時間があり、過ぎるとゲームオーバー",
     "- Mode in which bombs are installed in the palace\n- The installation location is always in a position visible "
     "from the enemy\n- With time limit",
     true},
    {"TxtLockModeDaylight", "館全体が明るい状態で始まる昼モード\nただし、レベルや敵の種類に関係なく\n敵の歩く速度が最大",
     "- Daylight mode where the entire palace begins in a bright state\n- However, regardless of the level or type of "
     "enemy the enemy walking speed is maximum",
     true},
    {"TxtLockEnemyKnight", "鎧をまとった騎士\n笑いながら近づいてくる\n歩く速度は遅いが、視界が広い",
     "- Armor knight\n- He comes closer while laughing\n- Walking speed is slow, but visibility is wide", true},
    {"TxtLockEnemyLumika", "LUMIKA公式のかわいい女の子キャラクター\n日本語で近づいてくる\n歩く速度も視界もゾンビと同じ",
     "- Cute girl character of \"LUMIKA Official\"\n- She comes closer while speaking Japanese\n- Same walking speed "
     "and view as zombies",
     true},
    {"TxtRuleTitle", "- 必要条件を満たして脱出しろ -", "- Achieve the required conditions and escape -", false},
    {"TxtRuleItem", "必要アイテム数", "Required", false},
    {"TxtRuleSurvivor", "必要救助数", "Required", false},
    {"TxtRuleBomb", "必要爆弾設置数", "Required", false},
    {"TxtRuleTimeLimit", "※タイムリミット有り", "* With time limit", false},
    {"TxtRuleGetSkill", "視界ジャックの使用回数を増やす", "visionjack + 1", false},
    {"TxtRuleUseSkill", "視界ジャックのスキルを使用", "Use visionjack skills", false},
    {"TxtRuleUpSkill", "動画広告を最後まで見ると視界ジャックの使用回数が1回増える",
     "Watching the video ads to the end : visionjack + 1", false},
    {"TxtGetCoin", "獲得コイン", "Acquired coins", false},
    {"TxtDoubleCoin", "動画広告を見てコインを倍増させる", "Watch a video ads\nand double the coins", false},
};
}  // namespace

class Labels : public FrontTest {
 protected:
  /// One object per label class, each with its UI text.
  std::vector<platform::Text*> make_labels() {
    // Filled in table order, so texts[i] belongs to kLabels[i].
    std::vector<platform::Text*> texts;
    for (const LabelCase& c : kLabels) {
      auto& o = make(c.cls);
      texts.push_back(&o.add<platform::Text>());
      attach(o, c.cls);
    }
    return texts;
  }
};

TEST_F(Labels, JapaneseShowsTheJapaneseTextAndAChangeReachesOnlyThePerFrameLabels) {
  GM::lang = "jp";
  auto texts = make_labels();
  frames(1);
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text(), kLabels[i].jp) << kLabels[i].cls;
  // Changed under the living labels: the per-frame ones switch to English in the next frame, while
  // the rest must still show Japanese.
  GM::lang = "en";
  frames(1);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(texts[i]->text(), kLabels[i].every_frame ? kLabels[i].en : kLabels[i].jp) << kLabels[i].cls;
}

TEST_F(Labels, AnyCodeButJpShowsTheEnglishTextAndSwitchingToJpReachesThePerFrameLabels) {
  // The code is compared exactly: "JP" in capitals, "ja" and an empty string all count as English.
  for (const char* code : {"en", "", "JP", "ja"}) {
    write_scene("title");
    // A fresh scene for each code, because a label that reads the language once would keep its
    // text from the round before.
    engine().open_scene("title");
    GM::lang = code;
    auto texts = make_labels();
    frames(1);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i]->text(), kLabels[i].en) << code << kLabels[i].cls;
    GM::lang = "jp";
    frames(1);
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(texts[i]->text(), kLabels[i].every_frame ? kLabels[i].jp : kLabels[i].en) << code << kLabels[i].cls;
  }
}

class RulePages : public FrontTest {
 protected:
  /// The three pages, each with its number field, under a rules canvas.
  void make_pages() {
    for (const char* cls : {"RuleCollect", "RuleHelp", "RuleBomb"}) {
      auto& page = make(cls);
      num[cls] = &make("txt_num", &page).add<platform::Text>();
      // A marker that shows whether a page wrote its number: the bomb page is expected to leave
      // the dash in place.
      num[cls]->set_text("-");
      attach(page, cls);
    }
    // The pages pick their visibility and number in this frame, so mode and level must be set
    // before make_pages() is called.
    frames(1);
  }
  // Uses find_any because a page that is not for this mode is inactive and still has to be found.
  bool shown(const char* cls) { return scene().find_any(cls)->active_self(); }
  // The pointers belong to the current scene. After another scene is opened they are stale until
  // make_pages() replaces all three.
  std::map<std::string, platform::Text*> num;
};

TEST_F(RulePages, OnlyThePageOfTheModeShowsWithTheLevelsRequiredNumber) {
  struct Case {
    const char* mode;
    int level;
    const char* page;
    const char* number;
  };
  // Daylight shares the page and the numbers of collect: 10, 20, 25, 20, 20 and 15 for levels 1 to
  // 6. Help needs 5, 5, 4, 4, 3 and 3. A level outside 1 to 6, such as 0, 7 or -1, gives 99 on
  // both pages.
  const Case cases[] = {
      {"collect", 1, "RuleCollect", "10"}, {"collect", 2, "RuleCollect", "20"}, {"daylight", 3, "RuleCollect", "25"},
      {"collect", 4, "RuleCollect", "20"}, {"daylight", 5, "RuleCollect", "20"}, {"collect", 6, "RuleCollect", "15"},
      {"collect", 0, "RuleCollect", "99"}, {"daylight", 7, "RuleCollect", "99"}, {"help", 1, "RuleHelp", "5"},
      {"help", 2, "RuleHelp", "5"},        {"help", 3, "RuleHelp", "4"},         {"help", 4, "RuleHelp", "4"},
      {"help", 5, "RuleHelp", "3"},        {"help", 6, "RuleHelp", "3"},         {"help", -1, "RuleHelp", "99"},
      {"bomb", 3, "RuleBomb", "-"},
  };
  for (const Case& c : cases) {
    write_scene("rules");
    // Drops the pages of the previous case, so that shown() cannot find an old page of the same
    // name.
    engine().open_scene("rules");
    GM::game_mode = c.mode;
    GM::game_level = c.level;
    make_pages();
    for (const char* cls : {"RuleCollect", "RuleHelp", "RuleBomb"})
      EXPECT_EQ(shown(cls), std::string(cls) == c.page) << c.mode << " " << c.level << " " << cls;
    EXPECT_EQ(num[c.page]->text(), c.number) << c.mode << " " << c.level;
  }
}

TEST_F(RulePages, AnUnknownModeShowsNoPage) {
  // The level is a valid one, so it is the mode alone that keeps the pages hidden; there is no
  // default page.
  GM::game_mode = "";
  GM::game_level = 2;
  make_pages();
  EXPECT_FALSE(shown("RuleCollect"));
  EXPECT_FALSE(shown("RuleHelp"));
  EXPECT_FALSE(shown("RuleBomb"));
}

}  // namespace front_test
