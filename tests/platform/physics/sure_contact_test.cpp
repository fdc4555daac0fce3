// Where the trigger step answers without Bullet's contact test (run here in a world of the test's own), it
// must give that test's answer: capsules
// (characters, enemies) against boxes (zones, door leaves) and against each other, in random poses that
// cluster where the shapes touch, and deep inside.
#include <optional>
#include <random>

#include <btBulletCollisionCommon.h>

#include "physics_fixture.h"
#include "platform/physics/collision_body.h"
#include "platform/physics/sure_contact.h"

namespace physics_test {

class SureContact : public PhysicsTest {
 protected:
  const platform::CollisionBody& body(const platform::Collider& c) {
    physics().raycast({0, -100, 0}, {0, 1, 0}, 1);  // brings the poses up to date
    return *static_cast<const platform::CollisionBody*>(c.body());
  }
  platform::CapsuleCollider& capsule_zone(const char* name) {
    auto& c = scene().create(name).add<platform::CapsuleCollider>();
    c.set_trigger(true);
    return c;
  }
  /// Compares with Bullet's test; counts the pairs answered without it.
  void check(const platform::Collider& mover, const platform::Collider& zone, const char* what, int pose) {
    const platform::CollisionBody &a = body(mover), &b = body(zone);
    const std::optional<bool> sure = platform::sure_contact(a, b);
    if (!sure) return;
    ++answered_;
    ASSERT_EQ(*sure, platform::contact_test(bullet_, a, b)) << what << ", pose " << pose;
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btCollisionWorld bullet_{&dispatcher_, &broadphase_, &config_};
  int answered_ = 0;
};

TEST_F(SureContact, CapsulesAgainstBoxesAnswerAsBulletsTest) {
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> unit(0, 1), side(-1, 1);
  auto& zone_object = scene().create("zone");
  auto& zone = zone_object.add<platform::BoxCollider>();
  zone.set_trigger(true);
  auto& enemy = capsule_zone("enemy");
  platform::Object& enemy_object = enemy.object();
  auto& player = character("player", {0, 0, 0});
  for (int pose = 0; pose < 6000; ++pose) {
    const Vec3 size(0.1f + 7 * unit(rng), 0.1f + 3 * unit(rng), 0.1f + 7 * unit(rng));
    zone.set_size(size);
    zone_object.transform().set_position({side(rng) * 30, unit(rng) * 6, side(rng) * 30});
    zone_object.transform().set_euler_angles(pose % 5 ? Vec3(0, 360 * unit(rng), 0) : Vec3(360 * unit(rng), 360 * unit(rng), 0));
    enemy.set_radius(0.2f + 0.4f * unit(rng));
    enemy.set_height(0.5f + 2 * unit(rng));
    // A point of the box's face or inside it, then out along or against the face: most poses near touching.
    const Vec3 local(side(rng) * size.x / 2, side(rng) * size.y / 2, side(rng) * size.z / 2);
    const int face = pose % 3;
    Vec3 surface = local;
    surface[face] = (local[face] < 0 ? -1.0f : 1.0f) * size[face] / 2;
    const float off = (pose % 4 ? 0.15f : 1.5f) * side(rng) + (face == 1 ? 0 : 0.4f);
    Vec3 at = pose % 7 == 0 ? local : surface;
    at[face] += (surface[face] < 0 ? -off : off);
    const Vec3 world = Vec3(zone_object.transform().world_matrix() * platform::Vec4(at, 1));
    enemy_object.transform().set_position(world);
    enemy_object.transform().set_euler_angles(pose % 6 ? Vec3(0, 360 * unit(rng), 0) : Vec3(360 * unit(rng), 0, 360 * unit(rng)));
    player.object().transform().set_position(world - Vec3(0, 0.9f, 0));
    check(enemy, zone, "a capsule collider", pose);
    check(zone, enemy, "the box first", pose);
    check(player, zone, "a character", pose);
  }
  EXPECT_GT(answered_, 5000);
}

TEST_F(SureContact, CapsulesAgainstCapsulesAnswerAsBulletsTest) {
  std::mt19937 rng(23);
  std::uniform_real_distribution<float> unit(0, 1), side(-1, 1);
  auto& a = capsule_zone("a");
  auto& b = capsule_zone("b");
  platform::Object &a_object = a.object(), &b_object = b.object();
  auto& player = character("player", {0, 0, 0});
  for (int pose = 0; pose < 6000; ++pose) {
    a.set_radius(0.2f + 0.4f * unit(rng));
    a.set_height(0.4f + 3 * unit(rng));
    b.set_radius(0.2f + 0.4f * unit(rng));
    b.set_height(0.4f + 3 * unit(rng));
    const Vec3 at(side(rng) * 30, unit(rng) * 6, side(rng) * 30);
    a_object.transform().set_position(at);
    a_object.transform().set_euler_angles(pose % 5 ? Vec3(0, 360 * unit(rng), 0) : Vec3(360 * unit(rng), 0, 360 * unit(rng)));
    // Apart by about the two radii, give or take a little (and now and then a lot), at any height.
    const float around = a.radius() + b.radius() + (pose % 4 ? 0.1f : 1.0f) * side(rng);
    const float heading = 6.2832f * unit(rng);
    const Vec3 other = at + Vec3(std::cos(heading) * around, side(rng) * 2.5f, std::sin(heading) * around);
    b_object.transform().set_position(other);
    b_object.transform().set_euler_angles(pose % 7 ? Vec3(0, 0, 0) : Vec3(360 * unit(rng), 0, 0));
    player.object().transform().set_position(other - Vec3(0, 0.9f, 0));
    check(a, b, "two capsule colliders", pose);
    check(player, a, "a character", pose);
  }
  EXPECT_GT(answered_, 6000);
}

}  // namespace physics_test
