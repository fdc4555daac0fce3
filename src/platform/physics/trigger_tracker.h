#pragma once
// Trigger overlaps from one physics step to the next, turned into enter, stay
// and leave callbacks on the behaviours of both objects.
#include <deque>
#include <utility>
#include <vector>

namespace platform {

class Behaviour;
class Collider;

/// Two colliders that overlap, the lower address first.
using ColliderPair = std::pair<Collider*, Collider*>;

/// The pair with the collider made first first.
ColliderPair ordered_pair(Collider* a, Collider* b);
/// Pairs in the order their colliders were made: triggers are told in the same order in every run (by address
/// the order changed from run to run, and with it the game).
bool made_before(const ColliderPair& a, const ColliderPair& b);

/// Keeps the overlapping trigger pairs and raises their callbacks.
class TriggerTracker {
 public:
  /// Takes the pairs that overlap this step and raises leave, enter and stay.
  void update(const std::vector<ColliderPair>& overlapping);
  /// A collider left the world: its pairs end now, with leave callbacks unless silent.
  void drop(const Collider& c, bool silent);

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    ColliderPair pair;
  };
  void dispatch();
  void raise(Kind kind, const ColliderPair& pair);

  std::vector<ColliderPair> current_;  // sorted
  std::deque<Event> pending_;         // raised in order; callbacks may add more
  bool dispatching_ = false;
  std::vector<Behaviour*> receivers_;  // scratch of raise()
};

}  // namespace platform
