#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Scene;
class NavAgent;
class NavDoorway;

/// A walkable path on the navmesh, its corners in order from start to end.
struct NavPath {
  std::vector<Vec3> corners;  ///< From the point nearest `from` to the point nearest `to`.
  bool complete = false;      ///< The path ends at `to` (not a partial path towards it).
};

/// The scene's navigation mesh and its agents (DetourCrowd).
class NavWorld {
 public:
  explicit NavWorld(Scene& scene);
  ~NavWorld();
  /// Builds the navigation mesh from the scene's static solid geometry: start_bake, then finish_bake.
  void bake();
  /// Takes a copy of the scene's static solid geometry, its doorways and the bake settings as they stand, and
  /// bakes them on a worker thread; the world goes on as it was until finish_bake.
  void start_bake();
  /// Waits at most this long for the bake start_bake began to be done, so that a load can spread its wait over
  /// frames; the world goes on as it was.
  void wait_for_bake(std::chrono::milliseconds longest);
  /// Waits for the bake start_bake began, then puts the new mesh and the agents to work; does nothing when no
  /// bake was begun.
  void finish_bake();
  /// Moves the agents by this many scaled seconds.
  void update(float dt);
  /// The path from `from` to `to`; `through_closed_doors` false avoids doorways whose door is closed (as a
  /// patrolling enemy must), true passes them (the player opens doors, a chasing enemy breaks them).
  NavPath find_path(Vec3 from, Vec3 to, bool through_closed_doors = true) const;
  /// For each point of `to`, 1 if find_path(from, point, through_closed_doors) is complete and 0 if not, found
  /// without a search; meant for points that stay put (route points), whose place on the mesh is kept until a
  /// door changes. Bytes, not bits: enemies ask it about every route point many times a frame.
  std::vector<std::uint8_t> reaches(Vec3 from, const std::vector<Vec3>& to, bool through_closed_doors = true) const;

 private:
  friend class NavAgent;
  friend class NavDoorway;
  template <class>
  friend class NavMember;
  struct Impl;
  /// Takes an agent in: into the crowd, or kept until the next bake.
  void join(NavAgent& agent);
  /// Lets an agent go: out of the crowd and the world.
  void leave(NavAgent& agent);
  /// Hands an agent's new speed, acceleration, radius or door rule to the crowd.
  void agent_changed(NavAgent& agent);
  /// Takes a doorway in, baked at the next bake.
  void join(NavDoorway& doorway);
  /// Lets a doorway go: its polygons are open to every walker.
  void leave(NavDoorway& doorway);
  /// Opens or closes a doorway's polygons as its door did.
  void doorway_changed(NavDoorway& doorway);

  Scene& scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
