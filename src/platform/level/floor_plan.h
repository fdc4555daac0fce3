#pragma once
// The floor-plan loader: a component that builds a building from text plans,
// one per storey, when its scene file is attached. See docs/mansion.md for the
// plan format and its legend.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/level/plan_grid.h"

namespace platform {

class Registry;

/// Builds floors, ceilings, walls, doors, stairs, furniture and markers from plan files.
class FloorPlan : public Component {
 public:
  std::vector<std::string> plans;    ///< One plan file per storey, lowest first, relative to the scenes folder.
  float cell_size = 1.0f;            ///< Edge of one plan cell, world units.
  float storey_height = 3.0f;        ///< Floor to floor.
  std::vector<std::string> markers;  ///< "c=template": the template copied at each cell drawn with c.
  std::vector<std::string> start;    ///< Objects moved by the offset of the start cell 'P' (the player, its camera...).
  std::string door = "door";         ///< Template of a door group, hinge at its origin, leaf along +x.

  /// The plans as read, lowest storey first (the map draws them).
  const std::vector<PlanGrid>& storeys() const { return storeys_; }

 protected:
  /// Reads the plans and builds everything; a bad plan is a SceneError naming file, line and column.
  void on_attached() override;

 private:
  std::vector<PlanGrid> storeys_;
};

/// Registers FloorPlan for scene files.
void register_level(Registry& registry);

}  // namespace platform
