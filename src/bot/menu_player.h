#pragma once
// Plays every screen outside the mansion as a player would: picks the wished
// level, mode and enemy in the title's drop-downs (buying an entry that is
// still locked when the coins allow), then taps PLAY, OK, START, the result
// control, the way back to the title, and the close control of an ad.
#include <string>

#include "bot/wish.h"
#include "platform/core/math.h"

namespace platform {
class Engine;
class Input;
}  // namespace platform

namespace bot {

class Fingers;

/// Taps through the title, the stories, the rules and the result screens.
class MenuPlayer {
 public:
  explicit MenuPlayer(Wish wish) : wish_(std::move(wish)) {}
  /// One frame on a screen that is not the mansion.
  void play(platform::Engine& engine, platform::Input& in, Fingers& fingers);
  /// A result screen's way back to the title has been taken.
  bool left_result() const { return left_result_; }

 private:
  /// Taps the control of this name if it is on the screen and takes input; false otherwise.
  bool tap_control(platform::Engine& engine, platform::Input& in, Fingers& fingers, const std::string& name);
  /// One step towards the wished entry of a drop-down; false once it is chosen (or cannot be).
  bool choose(platform::Engine& engine, platform::Input& in, Fingers& fingers, const std::string& menu,
              const std::string& caption, const std::string& buy);
  void play_title(platform::Engine& engine, platform::Input& in, Fingers& fingers);

  Wish wish_;
  std::string scene_;        // the screen being played
  double shown_since_ = 0;   // unscaled time it came up
  double next_action_ = 0;   // unscaled time of the next tap: a pace a person can follow
  bool left_result_ = false;
};

}  // namespace bot
