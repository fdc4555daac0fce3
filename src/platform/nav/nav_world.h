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
  /// Takes an agent in: into the crowd, or kept until the next bake.
  void join(NavAgent& agent);
  /// Lets an agent go: out of the crowd and the world.
  void leave(NavAgent& agent);
  /// Hands an agent's new speed, acceleration or radius to the crowd.
  void agent_changed(NavAgent& agent);

  Scene& scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
