#pragma once
// The order a camera draws the meshes it sees in: nearest first. The software driver shades a pixel only
// when it passes the depth test, so a near wall drawn first spares it the rooms behind: a fifth of the
// driver's work in the mansion. Meshes are opaque, so the order changes no pixel but where two surfaces lie
// at the very same depth (walls overlapping at a corner), where the one drawn first shows. Their centres
// order meshes better than the near sides of their spheres would: a floor's sphere reaches the eye, yet
// the floor hides little.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class MeshRenderer;
struct MeshData;

/// A mesh in view and what its draw needs, found once.
struct SeenMesh {
  const MeshRenderer* renderer;
  const MeshData* mesh;
  Mat4 model;
  Vec3 scale;
  Vec3 centre;   ///< Of its bounding sphere, in world space.
  float radius;  ///< Of its bounding sphere (for its lights).
};

/// The meshes in view, in the order they are drawn: by how far their centres lie from the eye, those as
/// near as each other in the order they were seen.
class DrawOrder {
 public:
  /// Forgets the last view's meshes.
  void clear() { seen_.clear(); }
  void add(const SeenMesh& m) { seen_.push_back(m); }
  /// The meshes added since clear, nearest first.
  template <class Draw>
  void draw_nearest_first(Vec3 eye, Draw draw) {
    sort(eye);
    for (const Key& k : keys_) draw(seen_[k.index]);
  }

 private:
  struct Key {
    float distance;  // of its centre from the eye
    std::uint32_t index;
  };
  void sort(Vec3 eye);
  std::vector<SeenMesh> seen_;
  std::vector<Key> keys_;  // sorted, so that the large SeenMesh are not moved about
};

}  // namespace platform
