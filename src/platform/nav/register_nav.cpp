/*
 * Ties names for three navigation components and their values to C++ members in the registry it is
 * handed. An agent's values go in through setters, while those of doorways and bake settings are
 * bound straight to data members.
 */
#include "platform/register_platform.h"

#include "platform/core/field_codecs.h"
#include "platform/core/registry.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_doorway.h"
#include "platform/nav/nav_mesh_settings.h"

namespace platform {

void register_nav(Registry& r) {
  r.add<NavAgent>("NavAgent")
      .property("speed", &NavAgent::set_speed)
      .property("acceleration", &NavAgent::set_acceleration)
      .property("stopping_distance", &NavAgent::set_stopping_distance)
      .property("radius", &NavAgent::set_radius);
  // No setter announces a new value here: NavWorld::start_bake copies doorways and settings as
  // they stand, so one written later reaches the mesh only with the next bake.
  r.add<NavDoorway>("NavDoorway")
      .field<Vec3>("passage_center", &NavDoorway::passage_center)
      .field<Vec3>("passage_size", &NavDoorway::passage_size)
      .field<Vec3>("swing_center", &NavDoorway::swing_center)
      .field<Vec3>("swing_size", &NavDoorway::swing_size);
  // The fields live in NavBakeSettings, so their member pointers name the base.
  r.add<NavMeshSettings>("NavMeshSettings")
      .field<float>("agent_radius", &NavMeshSettings::agent_radius)
      .field<float>("agent_height", &NavMeshSettings::agent_height)
      .field<float>("max_climb", &NavMeshSettings::max_climb)
      .field<float>("max_slope", &NavMeshSettings::max_slope)
      .field<float>("cell_size", &NavMeshSettings::cell_size);
}

}  // namespace platform
