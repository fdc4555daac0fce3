#pragma once
#include "platform/core/math.h"

namespace platform {

class Object;

/// Which axes a rotation is about.
enum class Space { Self, World };

/// Position, rotation and scale of an object, relative to its parent.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  /// World position.
  Vec3 position() const;
  /// Moves the object to a world position.
  void set_position(Vec3 p);
  /// World rotation.
  Quat rotation() const;
  /// Sets the world rotation.
  void set_rotation(Quat q);
  /// World rotation as Euler angles in degrees, each in [0, 360).
  Vec3 euler_angles() const { return euler_from_quat(rotation()); }
  /// Sets the world rotation from Euler angles in degrees.
  void set_euler_angles(Vec3 degrees) { set_rotation(quat_from_euler(degrees)); }

  /// Position relative to the parent.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p);
  /// Rotation relative to the parent.
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q);
  /// Scale relative to the parent.
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);
  /// Product of the scales of this object and all its parents.
  Vec3 lossy_scale() const;

  /// The object's forward (z), right (x) and up (y) axes in world space.
  Vec3 forward() const { return rotation() * kWorldForward; }
  Vec3 right() const { return rotation() * kWorldRight; }
  Vec3 up() const { return rotation() * kWorldUp; }

  /// Rotates by Euler angles in degrees about the object's own or the world's axes.
  void rotate(Vec3 degrees, Space space = Space::Self);
  /// Turns the object so that its forward axis points at a world position.
  void look_at(Vec3 target, Vec3 world_up = kWorldUp);

  /// Local-to-world matrix, kept until this transform or a parent's changes.
  Mat4 world_matrix() const;
  /// Counts every change of this transform; caches compare it to see movement.
  unsigned revision() const { return revision_; }
  /// Counts every change of any transform (main thread only): a cache that saw no change since it last looked
  /// need not compare each transform's revision.
  static unsigned long changes() { return changes_; }

 private:
  friend class Object;
  void touched();  // bumps the revision of this transform and its children
  Object* owner_;
  Vec3 local_position_{0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1};
  unsigned revision_ = 0;
  // Every frame draws each object and moves a few: the matrix is made again only after a change.
  mutable Mat4 world_{1};
  mutable bool world_known_ = false;
  static inline unsigned long changes_ = 0;
};

}  // namespace platform
