#pragma once
// The bodies that stand still, in a bounding-volume tree built once for ray casts: split by the surface-area
// heuristic, then gathered four children a node, stored in one array depth first; a node holds its children's
// boxes side by side, so that one read tests all four at once.
#include <bit>
#include <cstdint>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/four_boxes.h"

namespace platform {

struct CollisionBody;

/// The bodies that stand still, for ray casts.
class FixedTree {
 public:
  /// A body and its box.
  struct Leaf {
    btVector3 lo, hi;
    CollisionBody* body;
  };

  /// Builds the tree over these leaves, in place of what it held; tells each body its slot (ray_fixed).
  void build(const std::vector<Leaf>& leaves);
  /// Takes the body out: no ray enters its box; the boxes around it stay as large till the next build.
  void remove(CollisionBody& b);
  /// Appends the bodies in the tree, for building it again.
  void gather(std::vector<CollisionBody*>& out) const;

  /// Calls meet(body) for each body whose box the ray enters before meet.nearest, nearer boxes first;
  /// meet.nearest may shrink as it goes.
  template <class Meet>
  void walk(const FourBoxes::Ray& ray, Meet& meet) const {
    if (nodes_.empty()) return;
    // A local array: a member one goes through memory the meetings might write.
    Open stack[kStack];
    std::size_t top = 0;
    stack[top++] = {0, 0};
    while (top) {
      const Open open = stack[--top];
      if (open.entry >= meet.nearest) continue;  // something nearer was met since it was pushed
      if (open.child < 0) {
        meet(*bodies_[~open.child]);
        continue;
      }
      const Node& n = nodes_[open.child];
      FourBoxes::Lanes entry;
      // The children entered, the nearest on top.
      const std::size_t bottom = top;
      for (unsigned in = n.boxes.enters(ray, meet.nearest, entry); in; in &= in - 1) {
        const int i = std::countr_zero(in);
        std::size_t at = top++;
        for (; at > bottom && stack[at - 1].entry < entry[i]; --at) stack[at] = stack[at - 1];
        stack[at] = {n.child[i], entry[i]};
      }
    }
  }

 private:
  // A child is a node's index, or ~ a leaf's (its body's slot).
  struct alignas(64) Node {
    FourBoxes boxes;
    std::int32_t child[4];
  };
  struct Open {
    std::int32_t child;
    btScalar entry;  // where the ray enters its box
  };
  // The tree as first split, two children a node.
  struct Split {
    btVector3 lo, hi;
    std::int32_t child[2];
  };
  // A subtree built: a split's index or a leaf's, and the box round it.
  struct Subtree {
    std::int32_t child;
    btVector3 lo, hi;
  };
  struct Orders;

  /// Splits the leaves orders.along[*][first, last) till each is alone, giving each its slot as it is reached.
  Subtree split(const std::vector<Leaf>& leaves, Orders& orders, std::int32_t first, std::int32_t last, int depth,
             std::vector<Split>& splits, std::vector<Leaf>& placed);
  /// Makes the nodes of a split and those under it, four children a node; `placed` holds the leaves by slot.
  std::int32_t gather_four(const std::vector<Leaf>& placed, const std::vector<Split>& splits, std::int32_t split);

  std::vector<Node> nodes_;
  std::vector<CollisionBody*> bodies_;  // by slot; null where a body was taken out
  std::vector<std::int32_t> lanes_;     // by slot: where its box is, as its node's index * 4 + its lane there
  // Deeper than this, leaves are split in halves, never by area, so that no tree is deeper than kMaxDepth.
  static constexpr int kAreaDepth = 64;
  static constexpr int kMaxDepth = kAreaDepth + 32;
  // A node opened puts at most four children where it was.
  static constexpr int kStack = 3 * kMaxDepth + 1;
};

}  // namespace platform
