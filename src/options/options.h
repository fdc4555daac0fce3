#pragma once
// The player's options: picture brightness, the look, the frame rate,
// captions and vibration. Every part of the game reads them here, and they
// are saved in the store with the game state.
#include <span>
#include <string>
#include <string_view>

#include "state/gm.h"

namespace platform {
class PrefStore;
class Vibrator;
}  // namespace platform

namespace game {

/// The options, class-level like the game state; they hold their defaults from process start.
class Options {
 public:
  Options() = delete;  ///< Class-level fields only: never made.

  static float brightness;        ///< Picture brightness, gamma-like: 0.5 to 2, 1 is the picture as drawn.
  static float look_sensitivity;  ///< Scale of the turn for a drag: 0.25 to 4, 1 is the game's own look.
  static bool invert_look;        ///< Dragging up tilts the view down.
  static int fps;                 ///< The frame rate asked for: 30 or 60.
  static bool captions;           ///< Short texts for the sounds that matter.
  static bool vibration;          ///< A short vibration at a capture and when an enemy first sees the player.

  static constexpr float kMinBrightness = 0.5f, kMaxBrightness = 2.0f;    ///< The brightness's range.
  static constexpr float kMinSensitivity = 0.25f, kMaxSensitivity = 4.0f;  ///< The look sensitivity's range.

  /// Changes an option and, when that changes it, saves the game state at once:
  /// a phone may end the app at any moment.
  template <class T>
  static void change(platform::PrefStore& prefs, T& option, T value) {
    if (option == value) return;
    option = value;
    GM::dataSave(prefs);
  }

  /// Writes the options to prefs (the caller flushes).
  static void save(platform::PrefStore& prefs);
  /// Reads the options from prefs; a missing or unusable value gives its default.
  static void load(platform::PrefStore& prefs);
  /// Puts every option back to its default.
  static void reset();

  /// Every option, by name, for the command line and the state dump.
  static std::span<const GmField> fields();
  /// Sets an option from text; false with a one-line error for a malformed or out-of-range value.
  /// An unknown name is not an option: `known` is false and nothing is set.
  static bool set_field(std::string_view name, std::string_view value, bool& known, std::string& error);

  /// A short buzz of the phone, when the player wants vibration.
  static void vibrate(platform::Vibrator& vibrator, int milliseconds);
  /// A picture level 0..1 as the screen shows it at the current brightness (the renderer's curve).
  static float shown_level(float level);
};

}  // namespace game
