#pragma once
#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"
#include "platform/render/draw2d.h"

namespace platform {
class FloorPlan;
class Image;
class Text;
}  // namespace platform

namespace game {

/// The map panel's picture: the storey the player is on, drawn from the floor plans
/// (walls, doors, stairs, the exit) with the player's place and facing, turned as the
/// player sees the world; a button shows the other storey.
class MansionMap : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<MansionMap>& c);
  /// Finds the plans, the player and the panel's title and storey button.
  void start() override;
  /// Redraws while the panel is open; each opening starts on the player's storey.
  void update() override;
  /// Shows the next storey up, and from the top the lowest again.
  void otherStorey();

  /// The storey shown now, 0 for the lowest.
  int shownStorey() const { return shown; }
  /// The map's pixel of a world point on the shown plan, top-left origin (tests).
  platform::Vec2 pixelOf(platform::Vec3 world) const;

  static constexpr int kCellPixels = 8;  ///< Pixels of the picture per plan cell.

 private:
  int playerStorey() const;
  void draw();

  platform::FloorPlan* plan = nullptr;
  platform::Object* player = nullptr;
  platform::Image* image = nullptr;
  platform::Text* title = nullptr;
  platform::Text* button_text = nullptr;
  std::shared_ptr<platform::Image2D> picture;
  int columns = 0, rows = 0;
  int shown = 0;
  std::uint64_t last_frame = 0;
};

}  // namespace game
