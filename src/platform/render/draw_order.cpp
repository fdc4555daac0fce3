/*
 * Rebuilds one key per seen mesh for this eye, then sorts; std::sort is not stable, so the index
 * settles equal distances.
 */
#include "platform/render/draw_order.h"

#include <algorithm>

namespace platform {

void DrawOrder::sort(Vec3 eye) {
  keys_.clear();
  for (std::uint32_t i = 0; i < seen_.size(); ++i)
    keys_.push_back({glm::distance(seen_[i].centre, eye), i});
  std::sort(keys_.begin(), keys_.end(),
            [](const Key& a, const Key& b) { return a.distance < b.distance || (a.distance == b.distance && a.index < b.index); });
}

}  // namespace platform
