#pragma once
// Plays one mansion run: walks to the planner's targets and taps them, opens
// the doors in its way, runs from the enemies the watcher points out and hides
// until they are gone, using the visionjack while it waits.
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
  /// Looks through the enemies' eyes (the visionjack), when a use is left and the bot may stand a while.
  void jack(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now);
  /// Stands before the closed door met on the way and taps it until it opens (or breaks).
  void open_door(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now);
  /// Shuts the door just walked through, so that no patrol follows; true while it is busy with it.
  bool close_behind(platform::Engine& engine, platform::Input& in, Fingers& fingers, const Body& body, double now);

  /// A door the bot opened, to be shut once it stands on the far side.
  struct Passage {
    std::uint64_t leaf = 0;
    platform::Vec3 middle{0};   ///< The doorway's middle on the floor.
    platform::Vec3 across{0};   ///< Horizontal, through the doorway.
    platform::Vec3 along{0};    ///< Horizontal, along the wall.
    float from_side = 1;        ///< The side of `across` it was opened from.
    double closing_since = -1;
  };

  Planner planner_;
  PathFollower follower_;
  std::optional<Target> target_;
  int taps_on_target_ = 0;
  double aiming_since_ = -1;
  double next_tap_ = 0;       // taps wait for the last one to take effect
  std::optional<DoorAhead> door_;
  double door_since_ = 0;
  double door_waited_since_ = -1;  // standing at a closed door while an enemy is beyond it
  std::optional<Passage> passage_;
  std::optional<platform::Vec3> refuge_;
  double refuge_chosen_at_ = -1e9;
  double safe_since_ = -1;     // no danger since then; -1 while in danger or not fleeing
  bool fleeing_ = false;
  // Waiting out of sight while the way ahead lies in an enemy's view.
  double next_look_ahead_ = 0;
  bool way_watched_ = false;
  std::optional<platform::Vec3> cover_;  // where to wait when the spot the bot stands on will soon be seen
  double holding_since_ = -1;
  double next_jack_ = 0;
  // With the exit open the bot races to it once it would get there before any enemy could, and waits in the shut
  // room nearest the exit until then.
  bool racing_ = false;
  double next_race_ = 0;
  double exit_since_ = -1;
  std::optional<platform::Vec3> staging_;
};

}  // namespace bot
