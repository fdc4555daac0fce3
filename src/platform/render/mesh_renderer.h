#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

/// Draws a mesh built in code ("box", "zombie", "gold"...) with a material; off when disabled.
class MeshRenderer : public Component {
 public:
  std::string mesh = "box";       ///< Name of a generated mesh.
  std::string texture;            ///< Name of a generated texture ("wood", "wallpaper"...); empty: plain colour.
  Color color{1, 1, 1, 1};
  Vec2 uv_scale{1, 1};            ///< Texture repeats per unit of the box's faces.
  Color emission{0, 0, 0, 1};

 protected:
  /// A scene that names a mesh or texture nobody builds fails to load.
  void on_attached() override;
};

}  // namespace platform
