/*
 * Keeps bodies_ without gaps, so that slot s always has its box in lane s % 4 of groups_[s / 4].
 */
#include "platform/physics/moving_boxes.h"

#include "platform/physics/collision_body.h"

namespace platform {

void MovingBoxes::add(CollisionBody& b, const btVector3& lo, const btVector3& hi) {
  b.ray_moving = static_cast<int>(bodies_.size());
  bodies_.push_back(&b);
  if (b.ray_moving % 4 == 0) {
    FourBoxes& g = groups_.emplace_back();
    for (int i = 0; i < 4; ++i) g.clear(i);
  }
  moved(b, lo, hi);
}

void MovingBoxes::remove(CollisionBody& b) {
  const int slot = b.ray_moving, last = static_cast<int>(bodies_.size()) - 1;
  FourBoxes &to = groups_[slot / 4], &from = groups_[last / 4];
  // With six bodies, removing slot 1 copies slot 5's box, lane 1 of group 1, over lane 1 of group
  // 0.
  for (int k = 0; k < 6; ++k) to.bound[k][slot % 4] = from.bound[k][last % 4];
  from.clear(last % 4);
  bodies_[slot] = bodies_[last];
  bodies_[slot]->ray_moving = slot;
  bodies_.pop_back();
  if (last % 4 == 0) groups_.pop_back();
  // Must come last: if b held the last slot, the lines above wrote that slot back into it.
  b.ray_moving = -1;
}

void MovingBoxes::moved(const CollisionBody& b, const btVector3& lo, const btVector3& hi) {
  groups_[b.ray_moving / 4].set(b.ray_moving % 4, lo, hi);
}

}  // namespace platform
