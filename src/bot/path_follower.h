#pragma once
// Walks the body along a path on the navigation mesh: turns the view towards
// the way with the look finger and pushes the stick, notices a closed door in
// the way and a body that makes no headway.
#include <cstdint>
#include <optional>
#include <vector>

#include "bot/body.h"
#include "platform/core/math.h"

namespace platform {
class Input;
class Object;
class Scene;
}  // namespace platform

namespace bot {

class Fingers;

/// A closed door leaf just ahead.
struct DoorAhead {
  std::uint64_t leaf = 0;      ///< The leaf's serial.
  platform::Vec3 point{0};     ///< Where the way meets it: the point to tap.
};

/// What a step along the path met.
struct Step {
  bool arrived = false;   ///< Within the wished distance of the goal.
  bool stuck = false;     ///< No headway for a while, path searched again more than once.
  bool no_way = false;    ///< No complete path to the goal.
  std::optional<DoorAhead> door;  ///< A closed door in the way.
};

/// Follows a path to one goal at a time.
class PathFollower {
 public:
  /// Walks one frame towards the goal; a new goal searches a new path.
  Step walk(platform::Scene& scene, platform::Input& in, Fingers& fingers, const Body& body, platform::Vec3 goal,
            float stop_within, double now);
  /// Stands still, turning the view towards a yaw and a pitch; true once it looks there.
  static bool face(platform::Input& in, Fingers& fingers, const Body& body, float yaw, float pitch, float dt);
  /// A door leaf stands closed (not turned on its hinge).
  static bool closed(const platform::Object& leaf);
  /// Stops the stick and lets the look finger rest.
  static void stand(platform::Input& in, Fingers& fingers);
  /// Forgets the path: the next walk searches anew.
  void forget() { path_.clear(); }

 private:
  void search(platform::Scene& scene, platform::Vec3 from, double now);

  platform::Vec3 goal_{1e9f};
  std::vector<platform::Vec3> path_;
  std::size_t next_ = 0;
  bool complete_ = false;
  double searched_at_ = -1e9;
  platform::Vec3 progress_from_{0};
  double progress_since_ = 0;
  int stalls_ = 0;
  double sidestep_until_ = 0;
  float sidestep_ = 1;
};

}  // namespace bot
