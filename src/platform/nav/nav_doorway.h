#pragma once
#include "platform/core/math.h"
#include "platform/nav/nav_member.h"

namespace platform {

/// A doorway with a door that closes. Its passage bakes into polygons of its own: while the door is closed,
/// only walkers that pass closed doors cross them. Where the leaf stands when open bakes as solid, so that
/// paths keep round it. Boxes are a centre and full size in the object's space, like a box collider's.
class NavDoorway : public NavMember<NavDoorway> {
 public:
  ~NavDoorway() override;
  Vec3 passage_center{0};  ///< Through the doorway, wide enough that no walker beside it reaches the closed leaf.
  Vec3 passage_size{1};
  Vec3 swing_center{0};    ///< The open leaf's place on either side of the doorway.
  Vec3 swing_size{0};      ///< Zero: the leaf stands in nobody's way.

  /// Doors start closed.
  bool closed() const { return closed_; }
  void set_closed(bool closed);

 private:
  friend class NavWorld;
  bool closed_ = true;
};

}  // namespace platform
