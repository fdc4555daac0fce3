#pragma once
#include <memory>

#include "platform/core/math.h"
#include "platform/physics/raycast.h"

namespace platform {

class Scene;
class Collider;

/// The scene's collision world: colliders, triggers, ray casts, character sweeps.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  /// One fixed step: moved bodies are updated and trigger callbacks raised.
  void step(float dt);
  /// The first collider along a ray within max_distance on the layers of the mask.
  /// Triggers count; a collider containing the origin does not.
  RayHit raycast(Vec3 origin, Vec3 direction, float max_distance, int layer_mask = -1) const;

 private:
  friend class Collider;
  friend class CharacterController;
  struct Impl;
  Scene& scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
