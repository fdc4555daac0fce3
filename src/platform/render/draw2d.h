#pragma once
// The seam between the UI and the renderer: the UI turns canvases into
// textured, tinted rectangles in screen pixels; the renderer draws them.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// An RGBA8 picture the UI made (rendered text, a generated icon).
struct Image2D {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  ///< Rows bottom to top, 4 bytes a pixel.
  std::uint64_t id = 0;            ///< Unique per image; with revision, keys the GPU copy.
  std::uint32_t revision = 0;      ///< Bumped when the pixels change.
};

/// One rectangle to draw, in screen pixels with the origin bottom left.
struct Quad2D {
  Vec2 min{0}, max{0};
  Color color{1, 1, 1, 1};        ///< Tint (alpha already includes canvas group alpha).
  const Image2D* image = nullptr; ///< Null draws plain colour.
  Vec2 uv_min{0}, uv_max{1};
};

/// What the renderer offers the UI once the 3D picture is done.
class Draw2D {
 public:
  virtual ~Draw2D() = default;
  virtual void draw(const Quad2D& quad) = 0;
};

}  // namespace platform
