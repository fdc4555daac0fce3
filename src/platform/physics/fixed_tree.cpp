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
}  // namespace

// The leaves in order along each axis, each order shared out between the two sides of every split, so that
// the leaves are sorted once, not at every split.
struct FixedTree::Orders {
  explicit Orders(const std::vector<Leaf>& leaves) : left(leaves.size()), spare(leaves.size()), right(leaves.size()) {
    for (int axis = 0; axis < 3; ++axis) {
      std::vector<std::int32_t>& order = along[axis];
      order.resize(leaves.size());
      for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
      // Ties by place, so that the same bodies in the same order always make the same tree.
      std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        const btScalar ca = centre(leaves[a], axis), cb = centre(leaves[b], axis);
        return ca < cb || (ca == cb && a < b);
      });
    }
  }
  std::vector<std::int32_t> along[3];
  std::vector<char> left;           // by leaf: on the first side of the split being made
  std::vector<std::int32_t> spare;  // room for sharing an order out
  std::vector<btScalar> right;      // the cost of the second side, by where it begins
};

void FixedTree::build(const std::vector<Leaf>& leaves) {
  nodes_.clear();
  bodies_.clear();
  if (leaves.empty()) return;
  lanes_.resize(leaves.size());
  std::vector<Split> splits;
  splits.reserve(leaves.size());
  std::vector<Leaf> placed;  // by slot
  placed.reserve(leaves.size());
  Orders orders(leaves);
  const Subtree root = split(leaves, orders, 0, static_cast<std::int32_t>(leaves.size()), 0, splits, placed);
  if (root.child >= 0) {
    gather_four(placed, splits, root.child);
    return;
  }
  Node& only = nodes_.emplace_back();  // one leaf
  only.boxes.set(0, root.lo, root.hi);
  for (int i = 1; i < 4; ++i) only.boxes.clear(i);
  std::fill(only.child, only.child + 4, root.child);
  lanes_[0] = 0;
}

FixedTree::Subtree FixedTree::split(const std::vector<Leaf>& leaves, Orders& orders, std::int32_t first,
                                    std::int32_t last, int depth, std::vector<Split>& splits,
                                    std::vector<Leaf>& placed) {
  const std::int32_t n = last - first;
  if (n == 1) {
    const Leaf& leaf = leaves[orders.along[0][first]];
    leaf.body->ray_fixed = static_cast<int>(bodies_.size());
    bodies_.push_back(leaf.body);
    placed.push_back(leaf);
    return {~leaf.body->ray_fixed, leaf.lo, leaf.hi};
  }
  // The cut along any axis, by the boxes' centres, that makes the two sides' areas, each weighed by its
  // leaves, least: a ray meets a box about as often as its area says.
  btScalar best = BT_LARGE_FLOAT;
  int best_axis = -1;
  std::int32_t half = n / 2;
  for (int axis = 0; depth < kAreaDepth && axis < 3; ++axis) {
    const std::int32_t* order = orders.along[axis].data() + first;
    btVector3 lo = leaves[order[n - 1]].lo, hi = leaves[order[n - 1]].hi;
    for (std::int32_t i = n - 1; i > 0; --i) {
      lo.setMin(leaves[order[i]].lo);
      hi.setMax(leaves[order[i]].hi);
      orders.right[i] = half_area(lo, hi) * btScalar(n - i);
    }
    lo = leaves[order[0]].lo;
    hi = leaves[order[0]].hi;
    for (std::int32_t i = 1; i < n; ++i) {
      const btScalar cost = half_area(lo, hi) * btScalar(i) + orders.right[i];
      if (cost < best) {
        best = cost;
        best_axis = axis;
        half = i;
      }
      lo.setMin(leaves[order[i]].lo);
      hi.setMax(leaves[order[i]].hi);
    }
  }
  if (best_axis < 0) {
    // Halves along the widest spread of centres.
    btVector3 spread(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
      const std::vector<std::int32_t>& order = orders.along[axis];
      spread[axis] = centre(leaves[order[last - 1]], axis) - centre(leaves[order[first]], axis);
    }
    best_axis = spread.maxAxis();
    half = n / 2;
  }
  // The other axes' orders shared out between the two sides, each side keeping the order.
  const std::int32_t* cut = orders.along[best_axis].data() + first;
  for (std::int32_t i = 0; i < n; ++i) orders.left[cut[i]] = i < half;
  for (int axis = 0; axis < 3; ++axis) {
    if (axis == best_axis) continue;
    std::int32_t* order = orders.along[axis].data() + first;
    std::int32_t* spare = orders.spare.data();
    std::int32_t to_left = 0, to_right = half;
    for (std::int32_t i = 0; i < n; ++i) spare[orders.left[order[i]] ? to_left++ : to_right++] = order[i];
    std::copy(spare, spare + n, order);
  }
  const std::int32_t index = static_cast<std::int32_t>(splits.size());
  splits.emplace_back();
  const Subtree a = split(leaves, orders, first, first + half, depth + 1, splits, placed);
  const Subtree b = split(leaves, orders, first + half, last, depth + 1, splits, placed);
  Subtree whole{index, a.lo, a.hi};
  whole.lo.setMin(b.lo);
  whole.hi.setMax(b.hi);
  splits[index] = {whole.lo, whole.hi, {a.child, b.child}};
  return whole;
}

std::int32_t FixedTree::gather_four(const std::vector<Leaf>& placed, const std::vector<Split>& splits,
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
      nodes_[index].boxes.set(i, placed[~child].lo, placed[~child].hi);
      lanes_[~child] = index * 4 + i;
    } else {
      nodes_[index].boxes.set(i, splits[child].lo, splits[child].hi);
      child = gather_four(placed, splits, child);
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
