#include "platform/ui/ui_image.h"

namespace platform {

Image2D make_image(int width, int height) {
  // One thread runs the engine, so a plain counter keeps the ids unique.
  static std::uint64_t next_id = 0;
  Image2D img;
  img.width = width;
  img.height = height;
  img.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  img.id = ++next_id;
  img.revision = 1;
  return img;
}

}  // namespace platform
