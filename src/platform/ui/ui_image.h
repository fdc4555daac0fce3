#pragma once
#include "platform/render/draw2d.h"

namespace platform {

/// A transparent RGBA picture of this size with an id no other picture has.
Image2D make_image(int width, int height);

}  // namespace platform
