#pragma once
// Four boxes side by side, axis by axis, so that a ray is tested against all four at once. GCC's and Clang's
// vector types make that four-wide on every target the game builds for; the compiler left plain loops scalar.
#include <limits>

#include <btBulletCollisionCommon.h>

namespace platform {

/// Four boxes tested against a ray at once.
struct FourBoxes {
  /// Four floats, one a box.
  using Lanes = float __attribute__((vector_size(16)));
  static_assert(sizeof(btScalar) == sizeof(float));

  /// A ray made ready: its origin and its direction's inverse (as btRayAabb2 takes it) in every lane.
  struct Ray {
    Ray(const btVector3& from, const btVector3& inv) {
      for (int a = 0; a < 3; ++a) {
        origin[a] = Lanes{} + from[a];
        inverse[a] = Lanes{} + inv[a];
      }
    }
    Lanes origin[3], inverse[3];
  };

  Lanes bound[6];  // min x, y, z, max x, y, z

  /// Makes box i one no ray enters, however long: its bounds are NaN, which fails every comparison (a point
  /// far off would still be reached by a long enough ray, and name a body no longer there).
  void clear(int i) {
    for (int a = 0; a < 6; ++a) bound[a][i] = std::numeric_limits<float>::quiet_NaN();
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
    Lanes lo, hi;
    for (int a = 0; a < 3; ++a) {
      // The nearer of the two planes is the one btRayAabb2 takes by the inverse's sign (rounding keeps order).
      const Lanes t0 = (bound[a] - r.origin[a]) * r.inverse[a], t1 = (bound[3 + a] - r.origin[a]) * r.inverse[a];
      const Lanes near = t1 < t0 ? t1 : t0, far = t0 < t1 ? t1 : t0;
      lo = a == 0 ? near : lo < near ? near : lo;  // std::max, lane by lane
      hi = a == 0 ? far : far < hi ? far : hi;     // std::min
    }
    entry = lo;
    using Bits = int __attribute__((vector_size(16)));
    const Bits in = (lo <= hi) & (lo < nearest) & (hi > 0) & Bits{1, 2, 4, 8};
    return unsigned(in[0] | in[1] | in[2] | in[3]);
  }
};

}  // namespace platform
