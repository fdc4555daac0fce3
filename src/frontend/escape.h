#pragma once
#include "frontend/story_sequence.h"

namespace game {

namespace story_text {
/// The ending scene's lines; "daylight" tells the collect story.
inline constexpr StoryTexts escape{
    // collect
    {
        "生きた心地がしなかった",
        "あの化物たちは一体…",
        "振り向く事さえできず暗闇を走った",
        "とにかく早くここを離れたかったのだ",
        "ふと頭の中をよぎった",
        "「あいつはなぜ俺に？」",
        "…いや、他の人にも連絡すると言った",
        "あの館を使って何かが行われている",
    },
    // help
    {
        "ありがとう、助かったよ",
        "生存者は検査の為に病院に搬送しておいた",
        "約束通り報酬を払おう",
        "ただし、今回の件は他言しないでくれ",
        "忘れてくれるのが一番ありがたいがね",
        "…",
        "そうだ、念の為君も検査を受けてくれないか？",
        "念の為だよ",
    },
    // bomb
    {
        "ほどなくして館は跡形もなく消滅した",
        "翌日、部屋の前には大金が置かれていた",
        "いつもの事だ",
        "ニュースには載らなかった",
        "私は館にも依頼人にも興味はない",
        "金と仕事があればそれでいい",
        "ただ",
        "あれからずっと誰かに見られている気がしている",
    },
    // collect_en
    {
        "I did not feel alive",
        "What is that monster ...",
        "I could not look back and ran in the dark",
        "Anyway, I wanted to leave here early",
        "Suddenly thought",
        "\"Why did he tell me?\"",
        "... No, he said he would also contact other people",
        "Something is being done using that palace",
    },
    // help_en
    {
        "Thank you, I was saved",
        "The survivors transported them to the hospital for examination",
        "Let's pay as promised",
        "However, please do not tell this incident in other places",
        "It is most helpful to forget it",
        "...",
        "Yes, just in case, can you take examination as well?",
        "Just to be sure",
    },
    // bomb_en
    {
        "Soon the palace erased without a trace",
        "The next day, a lot of money was placed in front of the room",
        "As usual",
        "That incident did not appear in the news",
        "I am not interested in the palace or client",
        "With work with money it is enough",
        "However",
        "I feel like I have been seen by someone since then",
    },};
}  // namespace story_text

/// The ending story after an escape: what came of it.
using Escape = StorySequence<story_text::escape>;

}  // namespace game
