#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "physics_fixture.h"
#include "platform/physics/collision_body.h"
#include "platform/physics/ray_tree.h"

namespace physics_test {

using platform::CollisionBody;
using platform::ShapeSize;

// The ray casts' tree on its own, over bodies of its own: boxes, spheres and capsules turned every way, some
// stacked as copies in one place, coming, going and moving between the rays, the fixed tree built again as
// they do. Each ray is walked with a meeting that shrinks the walk's bound as a ray cast does, each body's
// "hit" lying a set way past where the ray enters its shape's bounds (none for the copies, which tie), and the
// walk is held to what a test of every body finds.
class RayTreeWalk : public PhysicsTest {
 protected:
  struct Body {
    std::unique_ptr<CollisionBody> body;
    float past;  // its hit lies this far past where the ray enters its shape's bounds
    bool in = false;
  };

  /// Where the ray enters the body's shape's bounds before `length` (from 0 when it starts inside), if it does.
  static bool entry(const CollisionBody& b, const btVector3& from, const btVector3& inverse, const unsigned signs[3],
                    float length, float& at) {
    btVector3 bounds[2];
    b.object.getCollisionShape()->getAabb(b.object.getWorldTransform(), bounds[0], bounds[1]);
    btScalar t = 0;
    if (!btRayAabb2(from, inverse, signs, bounds, t, 0, length)) return false;
    at = std::max<float>(t, 0);
    return true;
  }

  struct Meeting {
    btVector3 from, inverse;
    unsigned signs[3];
    float length, nearest;
    const std::vector<Body>* bodies;
    std::vector<const CollisionBody*> met;
    void operator()(const CollisionBody& b) {
      met.push_back(&b);
      float at = 0;
      if (entry(b, from, inverse, signs, length, at)) nearest = std::min(nearest, at + (*bodies)[slot_of(b)].past);
    }
  };
  // The bodies are in no world: their slot is their place in `bodies`.
  static std::size_t slot_of(const CollisionBody& b) { return static_cast<std::size_t>(b.slot); }

  void add_body(float past, const ShapeSize& size, const btTransform& pose) {
    Body& b = bodies.emplace_back();
    b.body = std::make_unique<CollisionBody>(owner);
    b.body->slot = static_cast<int>(bodies.size() - 1);
    b.body->build_shape(size);
    b.body->object.setWorldTransform(pose);
    b.past = past;
  }
  ShapeSize any_shape() {
    ShapeSize s;
    s.kind = static_cast<ShapeSize::Kind>(rng() % 3);
    s.half_extents = Vec3(size(rng), size(rng), size(rng));
    s.radius = size(rng) * 0.5f;
    s.half_height = s.radius + size(rng);
    return s;
  }
  btTransform any_pose() {
    btQuaternion q;
    q.setEuler(angle(rng), angle(rng), angle(rng));
    return btTransform(q, btVector3(at(rng), at(rng) * 0.3f, at(rng)));
  }
  void put_in(Body& b) {
    tree.insert(*b.body);
    b.in = true;
  }

  /// Walks a ray and checks it against every body in the tree.
  void check_ray(const btVector3& from, const btVector3& dir, float length, int& hits) {
    Meeting m{from, {}, {}, length, length, &bodies, {}};
    for (int i = 0; i < 3; ++i) {
      m.inverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m.signs[i] = m.inverse[i] < 0;
    }
    tree.walk(m.from, m.inverse, m);
    float nearest = length;
    for (const Body& b : bodies) {
      float at = 0;
      if (b.in && entry(*b.body, m.from, m.inverse, m.signs, length, at)) nearest = std::min(nearest, at + b.past);
    }
    ASSERT_EQ(m.nearest, nearest) << "the nearest hit";
    hits += nearest < length;
    std::set<const CollisionBody*> seen;
    for (const CollisionBody* b : m.met) {
      ASSERT_TRUE(bodies[slot_of(*b)].in) << "a body taken out was met";
      ASSERT_TRUE(seen.insert(b).second) << "a body was met twice";
    }
    for (const Body& b : bodies) {
      float at = 0;
      if (b.in && entry(*b.body, m.from, m.inverse, m.signs, nearest, at)) {
        ASSERT_TRUE(seen.count(b.body.get()))
            << "body " << b.body->slot << ", entered at " << at << " before the nearest hit " << nearest << ", not met";
      }
    }
  }

  std::mt19937 rng{3};
  std::uniform_real_distribution<float> at{-30, 30}, size{0.05f, 3}, angle{0, 6.3f}, unit{-1, 1}, past{0, 2};
  platform::Collider& owner = box("owner", {100, 100, 100}, {101, 101, 101});
  std::vector<Body> bodies;
  platform::RayTree tree;
};

TEST_F(RayTreeWalk, MeetsEveryBodyItsRayEntersBeforeTheNearestHitAsBodiesComeGoAndMove) {
  int hits = 0, rays = 0;
  for (int round = 0; round < 60; ++round) {
    // Shapes of every kind; every third round a stack of copies in one place, which tie.
    const std::size_t first_new = bodies.size();
    const int newcomers = round == 0 ? 300 : static_cast<int>(rng() % 40);
    for (int i = 0; i < newcomers; ++i) add_body(past(rng), any_shape(), any_pose());
    if (round % 3 == 0) {
      const ShapeSize s = any_shape();
      const btTransform pose = any_pose();
      for (int i = 0; i < 6; ++i) add_body(0, s, pose);
    }
    for (std::size_t i = first_new; i < bodies.size(); ++i) put_in(bodies[i]);
    // Some go, some come back, some move: a few every round, others once in a while.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      Body& b = bodies[i];
      const unsigned roll = rng() % 100;
      if (b.in && roll < 4) {
        tree.remove(*b.body);
        b.in = false;
      } else if (!b.in && roll < 10) {
        put_in(b);
      } else if (b.in && (i % 17 == 0 || roll < 6)) {
        b.body->object.setWorldTransform(any_pose());
        if (roll % 2) b.body->build_shape(any_shape());
        tree.moved(*b.body);
      }
    }
    if (round == 40) {
      // A scene change: every body goes, new ones come.
      for (Body& b : bodies)
        if (b.in) {
          tree.remove(*b.body);
          b.in = false;
        }
      const std::size_t first_new_scene = bodies.size();
      for (int i = 0; i < 200; ++i) add_body(past(rng), any_shape(), any_pose());
      for (std::size_t i = first_new_scene; i < bodies.size(); ++i) put_in(bodies[i]);
    }
    for (int r = 0; r < 40; ++r, ++rays) {
      const btVector3 from(at(rng), at(rng) * 0.3f, at(rng));
      btVector3 dir(unit(rng), unit(rng) * 0.3f, unit(rng));
      if (r % 8 == 0) dir[r % 3] = 0;  // along a plane: no inverse on that axis
      if (r % 16 == 0) {
        dir.setZero();  // along an axis
        dir[rng() % 3] = unit(rng) < 0 ? -1 : 1;
      }
      check_ray(from, dir.normalized(), r % 5 == 0 ? 80 : 25, hits);
      if (HasFatalFailure()) FAIL() << "round " << round << ", ray " << r;
    }
  }
  EXPECT_GT(hits, rays / 3);
}

// A box taken out is one no ray enters, however long the ray: a point far off would be reached by one
// long enough, and name a body that is gone.
TEST_F(RayTreeWalk, AVeryLongRayMeetsNoBodyTakenOut) {
  for (int i = 0; i < 9; ++i) add_body(0.5f, any_shape(), any_pose());
  for (Body& b : bodies) put_in(b);
  int hits = 0;
  check_ray({0, 0, 0}, btVector3(1, 1, 1).normalized(), 25, hits);  // builds the tree
  for (std::size_t i = 0; i < bodies.size(); i += 2) {
    tree.remove(*bodies[i].body);  // out of the tree
    bodies[i].in = false;
  }
  bodies[1].body->object.setWorldTransform(any_pose());
  tree.moved(*bodies[1].body);  // into the moving boxes, then out of them
  tree.remove(*bodies[1].body);
  bodies[1].in = false;
  for (const btVector3 dir : {btVector3(1, 1, 1), btVector3(-1, -1, -1), btVector3(1, 0, 0)}) {
    check_ray({0, 0, 0}, dir.normalized(), 1e32f, hits);
    if (HasFatalFailure()) return;
  }
}

}  // namespace physics_test
