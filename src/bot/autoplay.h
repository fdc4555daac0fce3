#pragma once
// The game playing itself through the player's own controls (--autoplay):
// an input source that reads the scene and writes only to Input, so that
// whatever it achieves a person could.
#include <string>

#include "bot/fingers.h"
#include "bot/menu_player.h"
#include "bot/run_player.h"
#include "bot/wish.h"

namespace platform {
class Engine;
class Input;
}  // namespace platform

namespace bot {

/// The player bot: menus outside the mansion, the run inside it.
class Autoplay {
 public:
  explicit Autoplay(Wish wish) : menus_(std::move(wish)) {}
  /// Feeds one frame of input; add it to the engine as an input source.
  void feed(platform::Engine& engine, platform::Input& in);
  /// Back at the title after a result screen: the bot has played its game.
  bool finished() const { return finished_; }

 private:
  Fingers fingers_;
  MenuPlayer menus_;
  RunPlayer run_;
  const void* scene_ = nullptr;  // compared only: a new scene starts a new plan
  bool finished_ = false;
};

}  // namespace bot
