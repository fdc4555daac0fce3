#pragma once
#include <string>

namespace game {

/// What the loading screen shows for a background load's reported progress (0..1, ready at 0.9).
struct LoadProgress {
  float bar = 0;    ///< The bar's value: progress / 0.9, clamped to 0..1.
  int percent = 0;  ///< The bar's value in percent, rounded up to a whole number.

  /// The screen's figures for a reported progress.
  static LoadProgress of(float reported);
  /// The percent text: "0%", "57%", "100%".
  std::string text() const { return std::to_string(percent) + "%"; }
};

}  // namespace game
