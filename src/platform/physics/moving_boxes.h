#pragma once
// The bodies that move, their boxes four to a group, a ray testing every group: for the few dozen bodies
// that move, that costs a ray less than a tree of them would, and a move is only its box written again.
#include <bit>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/four_boxes.h"

namespace platform {

struct CollisionBody;

/// The bodies that move, for ray casts.
class MovingBoxes {
 public:
  /// Adds a body with its box; tells it its slot (ray_moving).
  void add(CollisionBody& b, const btVector3& lo, const btVector3& hi);
  /// Takes a body out; the last one takes its slot.
  void remove(CollisionBody& b);
  /// The body's box is now this one.
  void moved(const CollisionBody& b, const btVector3& lo, const btVector3& hi);
  /// The bodies, by slot.
  const std::vector<CollisionBody*>& bodies() const { return bodies_; }

  /// Calls meet(body) for each body whose box the ray enters before meet.nearest; meet.nearest may shrink as
  /// it goes.
  template <class Meet>
  void walk(const FourBoxes::Ray& ray, Meet& meet) const {
    for (std::size_t g = 0; g < groups_.size(); ++g) {
      FourBoxes::Lanes entry;
      for (unsigned in = groups_[g].enters(ray, meet.nearest, entry); in; in &= in - 1) {
        const int i = std::countr_zero(in);
        if (entry[i] < meet.nearest) meet(*bodies_[g * 4 + i]);
      }
    }
  }

 private:
  std::vector<FourBoxes> groups_;  // the last one's boxes past the bodies are boxes no ray enters
  std::vector<CollisionBody*> bodies_;
};

}  // namespace platform
