#pragma once
// Most of a HUD picture can be transparent (the joystick's ring is a thin circle in a square), and the software
// driver blends and filters every pixel of a quad. A picture's cover is the part of it a filtered draw can
// show, as rectangles in the picture's own 0..1 coordinates; drawing only those leaves every other pixel of
// the quad as it was, which is what blending a transparent texel does.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/draw2d.h"

namespace platform {

/// A rectangle of a picture, from `min` to `max` in 0..1 picture coordinates.
struct CoverRect {
  Vec2 min{0}, max{1};
};

/// The rectangles (cells of a grid of at most 16 × 16, joined along rows) outside which the picture and every
/// texel a bilinear sample there could read are transparent. The whole picture (one rectangle) when no cell is
/// left out; none when every texel is transparent.
std::vector<CoverRect> picture_cover(const Image2D& image);

}  // namespace platform
