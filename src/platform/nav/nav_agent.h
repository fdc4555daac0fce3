#pragma once
#include "platform/core/math.h"
#include "platform/nav/nav_member.h"

namespace platform {

/// Walks its object over the navigation mesh toward a destination.
class NavAgent : public NavMember<NavAgent> {
 public:
  ~NavAgent() override;
  /// Where to walk; a point off the mesh is taken to the nearest point on it.
  void set_destination(Vec3 target);
  Vec3 destination() const { return destination_; }
  /// Top speed in units per second; 0 stands the agent still at once.
  float speed() const { return speed_; }
  void set_speed(float s);
  float acceleration() const { return acceleration_; }
  void set_acceleration(float a);
  /// Distance from the destination at which the agent stops.
  float stopping_distance() const { return stopping_distance_; }
  void set_stopping_distance(float d);
  float radius() const { return radius_; }
  void set_radius(float r);
  /// Whether the agent walks through doorways whose door is closed; otherwise they are walls to it.
  bool passes_closed_doors() const { return passes_closed_doors_; }
  void set_passes_closed_doors(bool passes);
  /// Current velocity in world units per second.
  Vec3 velocity() const { return velocity_; }

  /// Opaque handle of the crowd agent.
  int crowd_index() const { return crowd_index_; }

 private:
  friend class NavWorld;
  /// Sets a field if the value passes the check, or logs why it keeps the old one.
  void set_checked(float& field, float value, bool valid, const char* name, const char* rule);
  bool target_pending_ = false;  // destination not yet handed to the crowd
  bool arrived_ = false;         // stopped within the stopping distance
  float jammed_for_ = 0;         // seconds stalled against another agent that is stalled against it
  float giving_way_ = 0;         // seconds left standing aside for another agent before walking on
  Vec3 placed_{0};               // where the world last put the object; anything else is a teleport
  Vec3 destination_{0};
  bool has_destination_ = false;
  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float stopping_distance_ = 0.0f;
  float radius_ = 0.4f;
  bool passes_closed_doors_ = false;
  Vec3 velocity_{0};
  int crowd_index_ = -1;
};

}  // namespace platform
