#pragma once
// Line breaking for Japanese and English: lines break at "\n", between words
// at spaces, and between Japanese characters except before closing marks
// ("、", "。", "」", small kana...) and after opening ones ("「", "（"...).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Width in pixels of a piece of UTF-8 text.
using MeasureText = std::function<int(std::string_view)>;

/// Splits UTF-8 text into lines no wider than max_width (0 or less: only at "\n").
/// A word wider than the line is cut where it overflows; spaces at a break are dropped.
std::vector<std::string> wrap_text(std::string_view text, int max_width, const MeasureText& measure);

}  // namespace platform
