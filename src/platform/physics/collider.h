#pragma once
// Colliders: solid or trigger shapes on their object's layer, following the
// object's transform. Implemented on Bullet's collision module.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/serial.h"

namespace platform {

enum class ColliderShape { Box, Capsule, Sphere };

/// A collision shape on its object; solid or trigger.
class Collider : public Component {
 public:
  ~Collider() override;
  virtual ColliderShape shape() const = 0;

  /// Triggers report overlaps and block nothing.
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool on);
  /// Moved by code (doors, pick-ups that move): meets triggers like a character does.
  bool kinematic() const { return kinematic_; }
  void set_kinematic(bool on);
  /// Offset of the shape from the object's origin, in the object's local axes.
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);

  /// Opaque handle the physics world keeps for this collider.
  void* body() const { return body_; }
  /// Counts up as colliders are made: orders them the same in every run, as their addresses do not.
  std::uint64_t serial() const { return serial_; }

 protected:
  void on_attached() override;
  void on_activity_changed() override;
  void on_detached() override;
  /// The shape's size changed: the world must rebuild it.
  void shape_changed();

 private:
  friend class PhysicsWorld;
  friend class CollisionSpace;
  bool is_trigger_ = false;
  bool kinematic_ = false;
  std::uint64_t serial_ = next_serial();
  Vec3 center_{0};
  void* body_ = nullptr;
};

/// An axis-aligned box in the object's local space.
class BoxCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Box; }
  /// Full edge lengths, before the object's scale.
  Vec3 size() const { return size_; }
  void set_size(Vec3 s);

 private:
  Vec3 size_{1};
};

/// A capsule standing along the object's y axis.
class CapsuleCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Capsule; }
  float radius() const { return radius_; }
  void set_radius(float r);
  /// Total height, end caps included.
  float height() const { return height_; }
  void set_height(float h);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

/// A sphere.
class SphereCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Sphere; }
  float radius() const { return radius_; }
  void set_radius(float r);

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
