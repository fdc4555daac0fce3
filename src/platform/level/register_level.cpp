/*
 * Makes FloorPlan available to scene files under its class name, with each of its public settings
 * under a key of the same name.
 */
#include "platform/core/registry.h"
#include "platform/level/floor_plan.h"

namespace platform {

void register_level(Registry& r) {
  r.add<FloorPlan>("FloorPlan")
      .field("plans", &FloorPlan::plans)
      .field("cell_size", &FloorPlan::cell_size)
      .field("storey_height", &FloorPlan::storey_height)
      .field("markers", &FloorPlan::markers)
      .field("start", &FloorPlan::start)
      .field("door", &FloorPlan::door);
}

}  // namespace platform
