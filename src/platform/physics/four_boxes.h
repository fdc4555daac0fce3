#pragma once
// Four boxes side by side, axis by axis, so that a ray is tested against all four at once. GCC's and Clang's
// vector types make that four-wide on every target the game builds for; the compiler left plain loops scalar.
#include <btBulletCollisionCommon.h>

namespace platform {

/// Four boxes tested against a ray at once.
struct FourBoxes {
  /// Four floats, one a box.
  using Lanes = float __attribute__((vector_size(16)));
  static_assert(sizeof(btScalar) == sizeof(float));

  /// A ray made ready, from what btRayAabb2 takes: its origin and its direction's inverse in every lane, and
  /// which of each axis's bounds it crosses first.
  struct Ray {
    Ray(const btVector3& from, const btVector3& inv, const unsigned signs[3]) {
      for (int a = 0; a < 3; ++a) {
        origin[a] = Lanes{} + from[a];
        inverse[a] = Lanes{} + inv[a];
        near[a] = signs[a] ? 3 + a : a;
        far[a] = signs[a] ? a : 3 + a;
      }
    }
    Lanes origin[3], inverse[3];
    int near[3], far[3];  // into bound
  };

  Lanes bound[6];  // min x, y, z, max x, y, z

  /// Makes box i one no ray enters.
  void clear(int i) {
    for (int a = 0; a < 3; ++a) {
      bound[a][i] = BT_LARGE_FLOAT;
      bound[3 + a][i] = -BT_LARGE_FLOAT;
    }
  }
  /// Makes box i the one between these corners.
  void set(int i, const btVector3& lo, const btVector3& hi) {
    for (int a = 0; a < 3; ++a) {
      bound[a][i] = lo[a];
      bound[3 + a][i] = hi[a];
    }
  }

  /// Which boxes the ray enters before `nearest` (bit i for box i), and where: btRayAabb2's test to the bit,
  /// for all four at once.
  unsigned enters(const Ray& r, btScalar nearest, Lanes& entry) const {
    Lanes lo = (bound[r.near[0]] - r.origin[0]) * r.inverse[0];
    Lanes hi = (bound[r.far[0]] - r.origin[0]) * r.inverse[0];
    for (int a = 1; a < 3; ++a) {
      const Lanes near = (bound[r.near[a]] - r.origin[a]) * r.inverse[a];
      const Lanes far = (bound[r.far[a]] - r.origin[a]) * r.inverse[a];
      lo = lo < near ? near : lo;  // std::max, lane by lane
      hi = far < hi ? far : hi;    // std::min
    }
    entry = lo;
    using Bits = int __attribute__((vector_size(16)));
    const Bits in = (lo <= hi) & (lo < nearest) & (hi > 0) & Bits{1, 2, 4, 8};
    return unsigned(in[0] | in[1] | in[2] | in[3]);
  }
};

}  // namespace platform
