#pragma once
#include "frontend/story_sequence.h"

namespace game {

namespace story_text {
/// The opening scene's lines; "daylight" tells the collect story.
inline constexpr StoryTexts opening{
    // collect
    {
        "「金儲けをしないか？」",
        "ある日知人から連絡がきた",
        "山奥の無人の館にお金がそのまま残されているそうだ",
        "少し怪しい話だがどうするか…",
        "「本当にあるのか？」",
        "「もし君がいらないなら他の人に連絡するつもりだが？」",
        "なるほど、そうきたか",
        "「わかった、場所を教えてくれ」",
    },
    // help
    {
        "君に頼みたい事がある",
        "記載の場所に我々が所有する館がある",
        "うちの会社の施設だ",
        "その館で事故があり、一部のスタッフが取り残されてしまった",
        "君にはそのスタッフたちを迎えにいってほしい",
        "我々が行きたいところだがどうしても時間が作れない",
        "もちろん報酬はちゃんと出す",
        "館から戻ったら会おう",
    },
    // bomb
    {
        "館が見えてきた",
        "奇妙な依頼だった",
        "渡したケースに入っている爆弾を設置してきてほしい",
        "理由の説明はなかった",
        "依頼人の顔も名前も知らない",
        "だがそんな事はどうでもいい",
        "仕事があり金が手に入る、それだけの事だ",
        "扉に手をかけた",
    },
    // collect_en
    {
        "\"Do not you want to make money?\"",
        "One day a contact came from an acquaintance",
        "It seems that money is left intact in an unmanned palace in the mountains",
        "A little doubtful story, what should I do ...",
        "\"Is it true?\"",
        "\"If you do not need, am I going to contact other people?\"",
        "I see. I feel sly",
        "\"Ok, tell me the place\"",
    },
    // help_en
    {
        "I have something I'd like to ask you",
        "There is a palace we own in the place mentioned",
        "It is the facility of our company",
        "There was an accident in the palace, and some staff were left behind",
        "I want you to pick up the staff",
        "It is where we want to go, but we just can not make time",
        "Of course I will give out the reward properly",
        "Let's meet together once you return from that palace",
    },
    // bomb_en
    {
        "The palace has come into view",
        "It was a strange request",
        "I would like you to set up the bomb in the case I handed over",
        "He did not explain the reason",
        "I do not know the client's face or name",
        "But that does not matter",
        "There is work and I get money, that's all",
        "I put my hand on the door",
    },};
}  // namespace story_text

/// The opening story: why the player goes to the mansion.
using Opening = StorySequence<story_text::opening>;

}  // namespace game
