/*
 * Holds an agent's destination and walking settings. A new destination is only recorded and
 * flagged as pending, whereas an accepted change of a setting is reported at once to the
 * navigation world, if the agent has joined one. Rejected values are logged and leave the old one
 * in force.
 */
#include "platform/nav/nav_agent.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/nav/nav_messages.h"
#include "platform/nav/nav_world.h"

namespace platform {

NavAgent::~NavAgent() {
  if (world_) world_->leave(*this);
}

void NavAgent::set_destination(Vec3 target) {
  // Chasers set the same point every frame; asking the crowd again would only replan.
  if (has_destination_ && target == destination_) return;
  destination_ = target;
  // Tells a destination at the origin from none at all, since destination_ starts out as zero.
  has_destination_ = true;
  target_pending_ = true;
}

void NavAgent::set_checked(float& field, float value, bool valid, const char* name, const char* rule) {
  if (!valid) {
    engine().log().write(rejected_value("NavAgent", object().name(), name, value, rule, "keeping", field));
    return;
  }
  field = value;
  if (world_) world_->agent_changed(*this);
}

// NaN fails the comparison and infinity the isfinite test, so neither reaches the field.
void NavAgent::set_speed(float s) { set_checked(speed_, s, s >= 0 && std::isfinite(s), "speed", "0 or more"); }
void NavAgent::set_acceleration(float a) {
  set_checked(acceleration_, a, a >= 0 && std::isfinite(a), "acceleration", "0 or more");
}
void NavAgent::set_stopping_distance(float d) {
  set_checked(stopping_distance_, d, d >= 0 && std::isfinite(d), "stopping_distance", "0 or more");
}
void NavAgent::set_radius(float r) { set_checked(radius_, r, r > 0 && std::isfinite(r), "radius", "above 0"); }

void NavAgent::set_passes_closed_doors(bool passes) {
  if (passes == passes_closed_doors_) return;
  passes_closed_doors_ = passes;
  if (world_) world_->agent_changed(*this);
}

}  // namespace platform
