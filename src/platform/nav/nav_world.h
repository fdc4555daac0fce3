#pragma once
#include <memory>

namespace platform {

class Scene;
class NavAgent;

/// The scene's navigation mesh and its agents (DetourCrowd).
class NavWorld {
 public:
  explicit NavWorld(Scene& scene);
  ~NavWorld();
  /// Builds the navigation mesh from the scene's static solid geometry.
  void bake();
  /// Moves the agents by this many scaled seconds.
  void update(float dt);

 private:
  friend class NavAgent;
  struct Impl;
  Scene& scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
