#pragma once
// Plays one mansion run: walks to the planner's targets and taps them, opens
// the doors in its way, runs from the enemies the watcher points out and hides
// until they are gone, using the visionjack while it hides.
#include <optional>

#include "bot/path_follower.h"
#include "bot/planner.h"

namespace platform {
class Engine;
class Input;
}  // namespace platform

namespace bot {

class Fingers;

/// The bot inside the mansion.
class RunPlayer {
 public:
  /// One frame of the run.
  void play(platform::Engine& engine, platform::Input& in, Fingers& fingers);

 private:
  void pursue(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now);
  void flee(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now);
  /// Turns to a point and taps it once the tap would land on that object; true when tapped.
  bool tap_at(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, platform::Vec3 point,
              std::uint64_t serial);
  /// Stands before the closed door met on the way and taps it until it opens (or breaks).
  void open_door(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now);

  Planner planner_;
  PathFollower follower_;
  std::optional<Target> target_;
  int taps_on_target_ = 0;
  double aiming_since_ = -1;
  double next_tap_ = 0;       // taps wait for the last one to take effect
  std::optional<DoorAhead> door_;
  double door_since_ = 0;
  std::optional<platform::Vec3> refuge_;
  double refuge_chosen_at_ = -1e9;
  double safe_since_ = -1;     // no danger since then; -1 while in danger or not fleeing
  bool fleeing_ = false;
  bool jacked_this_hide_ = false;
};

}  // namespace bot
