#pragma once
// The options panel's fixed labels, in both languages.
#include "frontend/localized_label.h"

namespace game {

namespace option_text {
inline constexpr LabelText title{"オプション", "OPTIONS", true};
inline constexpr LabelText open{"オプション", "OPTIONS", true};
inline constexpr LabelText brightness{"明るさ", "Brightness", true};
inline constexpr LabelText pattern_hint{"マークがかすかに見えるまで調整", "Adjust until the mark is barely visible", true};
inline constexpr LabelText look_sensitivity{"視点の感度", "Look sensitivity", true};
inline constexpr LabelText invert_look{"上下の視点を反転", "Invert look", true};
inline constexpr LabelText fps{"フレームレート", "Frame rate", true};
inline constexpr LabelText captions{"字幕（効果音）", "Captions", true};
inline constexpr LabelText vibration{"振動", "Vibration", true};
inline constexpr LabelText close{"閉じる", "CLOSE", true};
}  // namespace option_text

using TxtOptTitle = LocalizedLabel<option_text::title>;                ///< The panel's title.
using TxtOptOpen = LocalizedLabel<option_text::open>;                  ///< The button that opens the panel.
using TxtOptBrightness = LocalizedLabel<option_text::brightness>;      ///< The brightness slider's caption.
using TxtOptPatternHint = LocalizedLabel<option_text::pattern_hint>;   ///< Under the test pattern.
using TxtOptLookSensitivity = LocalizedLabel<option_text::look_sensitivity>;  ///< The look slider's caption.
using TxtOptInvertLook = LocalizedLabel<option_text::invert_look>;     ///< The inverted look toggle.
using TxtOptFps = LocalizedLabel<option_text::fps>;                    ///< The frame-rate menu's caption.
using TxtOptCaptions = LocalizedLabel<option_text::captions>;          ///< The captions toggle.
using TxtOptVibration = LocalizedLabel<option_text::vibration>;        ///< The vibration toggle.
using TxtOptClose = LocalizedLabel<option_text::close>;                ///< The close button.

}  // namespace game
