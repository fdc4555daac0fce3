#include "platform/physics/fixed_tree.h"

#include <algorithm>

#include "platform/physics/collision_body.h"

namespace platform {

namespace {
btScalar half_area(const btVector3& lo, const btVector3& hi) {
  const btVector3 d = hi - lo;
  return d.x() * d.y() + d.y() * d.z() + d.z() * d.x();
}

btScalar centre(const FixedTree::Leaf& l, int axis) { return l.lo[axis] + l.hi[axis]; }

void sort_along(FixedTree::Leaf* first, FixedTree::Leaf* last, int axis) {
  // Stable, so that the same bodies in the same order always make the same tree.
  std::stable_sort(first, last, [axis](const FixedTree::Leaf& a, const FixedTree::Leaf& b) {
    return centre(a, axis) < centre(b, axis);
  });
}
}  // namespace

void FixedTree::build(std::vector<Leaf> leaves) {
  nodes_.clear();
  bodies_.clear();
  if (leaves.empty()) return;
  lanes_.resize(leaves.size());
  std::vector<Split> splits;
  splits.reserve(leaves.size());
  const std::int32_t root = split(leaves.data(), leaves.data() + leaves.size(), 0, splits);
  // Split ranges end as single leaves in slot order, so leaves[slot] is each slot's box.
  if (root >= 0) {
    gather_four(leaves, splits, root);
    return;
  }
  Node& only = nodes_.emplace_back();  // one leaf
  only.boxes.set(0, leaves[0].lo, leaves[0].hi);
  for (int i = 1; i < 4; ++i) only.boxes.clear(i);
  std::fill(only.child, only.child + 4, root);
  lanes_[0] = 0;
}

std::int32_t FixedTree::split(Leaf* first, Leaf* last, int depth, std::vector<Split>& splits) {
  const std::ptrdiff_t n = last - first;
  if (n == 1) {
    first->body->ray_fixed = static_cast<int>(bodies_.size());
    bodies_.push_back(first->body);
    return ~first->body->ray_fixed;
  }
  std::ptrdiff_t half = n / 2;
  if (depth < kAreaDepth) {
    // The cut along any axis, by the boxes' centres, that makes the two sides' areas, each weighed by its
    // leaves, least: a ray meets a box about as often as its area says.
    std::vector<btScalar> right(n);
    btScalar best = BT_LARGE_FLOAT;
    int best_axis = -1;
    for (int axis = 0; axis < 3; ++axis) {
      sort_along(first, last, axis);
      btVector3 lo = first[n - 1].lo, hi = first[n - 1].hi;
      for (std::ptrdiff_t i = n - 1; i > 0; --i) {
        lo.setMin(first[i].lo);
        hi.setMax(first[i].hi);
        right[i] = half_area(lo, hi) * btScalar(n - i);
      }
      lo = first[0].lo;
      hi = first[0].hi;
      for (std::ptrdiff_t i = 1; i < n; ++i) {
        const btScalar cost = half_area(lo, hi) * btScalar(i) + right[i];
        if (cost < best) {
          best = cost;
          best_axis = axis;
          half = i;
        }
        lo.setMin(first[i].lo);
        hi.setMax(first[i].hi);
      }
    }
    if (best_axis >= 0 && best_axis != 2) sort_along(first, last, best_axis);
  } else {
    // Halves along the widest spread of centres.
    btVector3 lo = first->lo + first->hi, hi = lo;
    for (const Leaf* l = first; l != last; ++l) {
      lo.setMin(l->lo + l->hi);
      hi.setMax(l->lo + l->hi);
    }
    const int axis = (hi - lo).maxAxis();
    std::nth_element(first, first + half, last,
                     [axis](const Leaf& a, const Leaf& b) { return centre(a, axis) < centre(b, axis); });
  }
  const std::int32_t index = static_cast<std::int32_t>(splits.size());
  splits.emplace_back();
  const std::int32_t a = split(first, first + half, depth + 1, splits);
  const std::int32_t b = split(first + half, last, depth + 1, splits);
  Split& s = splits[index];
  s.child[0] = a;
  s.child[1] = b;
  s.lo = first->lo;
  s.hi = first->hi;
  for (const Leaf* l = first; l != last; ++l) {
    s.lo.setMin(l->lo);
    s.hi.setMax(l->hi);
  }
  return index;
}

std::int32_t FixedTree::gather_four(const std::vector<Leaf>& leaves, const std::vector<Split>& splits,
                                    std::int32_t split) {
  // The split's children, opening the widest of them till there are four.
  std::int32_t kids[4] = {splits[split].child[0], splits[split].child[1]};
  int count = 2;
  while (count < 4) {
    int widest = -1;
    btScalar area = -1;
    for (int i = 0; i < count; ++i)
      if (kids[i] >= 0 && half_area(splits[kids[i]].lo, splits[kids[i]].hi) > area) {
        area = half_area(splits[kids[i]].lo, splits[kids[i]].hi);
        widest = i;
      }
    if (widest < 0) break;
    const Split& open = splits[kids[widest]];
    kids[widest] = open.child[0];
    kids[count++] = open.child[1];
  }
  const std::int32_t index = static_cast<std::int32_t>(nodes_.size());
  nodes_.emplace_back();
  for (int i = 0; i < 4; ++i) {
    std::int32_t child = i < count ? kids[i] : 0;
    if (i >= count) {
      nodes_[index].boxes.clear(i);
    } else if (child < 0) {
      nodes_[index].boxes.set(i, leaves[~child].lo, leaves[~child].hi);
      lanes_[~child] = index * 4 + i;
    } else {
      nodes_[index].boxes.set(i, splits[child].lo, splits[child].hi);
      child = gather_four(leaves, splits, child);
    }
    nodes_[index].child[i] = child;
  }
  return index;
}

void FixedTree::remove(CollisionBody& b) {
  const std::int32_t lane = lanes_[b.ray_fixed];
  nodes_[lane / 4].boxes.clear(lane % 4);
  bodies_[b.ray_fixed] = nullptr;
  b.ray_fixed = -1;
}

void FixedTree::gather(std::vector<CollisionBody*>& out) const {
  for (CollisionBody* b : bodies_)
    if (b) out.push_back(b);
}

}  // namespace platform
