#include <algorithm>
#include <cmath>

#include "game/enemy/enemy_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/nav/nav_mesh_settings.h"
#include "player/door_open_info.h"

namespace game_test {

// A door from its template with its hinge at the origin, in a wall along x as the mansion builds
// them (a 1 m doorway, the mesh baked for the mansion's walkers): the leaf runs along +x, the left
// zone lies on its -z side and the right zone on its +z side.
class Doors : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    ground();
    box("wall west", {-30, 0, -0.1f}, {-0.05f, 3, 0.1f});
    box("wall east", {0.95f, 0, -0.1f}, {30, 3, 0.1f});
    box("lintel", {-0.05f, 2.15f, -0.1f}, {0.95f, 3, 0.1f});
    object("nav settings", "").add<platform::NavMeshSettings>().agent_radius = 0.2f;
    group = &scene().instantiate(engine().templates().get("door"), {0, 0, 0}, platform::Quat(1, 0, 0, 0));
    leaf = group->find_child("door");
    info = leaf->get<game::DoorOpenInfo>();
    anim = leaf->get<platform::Animator>();
  }
  bool left_open() const { return anim->get_bool("DoorLeftOpen"); }
  bool right_open() const { return anim->get_bool("DoorRightOpen"); }
  int sounds() const { return leaf->get<platform::AudioSource>()->one_shots_playing(); }
  void stand(platform::Vec3 at) {
    move_player(at);
    frames(2);
  }

  static constexpr platform::Vec3 kLeftZone{0.45f, 0, -0.8f};
  static constexpr platform::Vec3 kRightZone{0.45f, 0, 0.8f};
  static constexpr platform::Vec3 kOutside{4, 0, -4};
  platform::Object* group = nullptr;
  platform::Object* leaf = nullptr;
  game::DoorOpenInfo* info = nullptr;
  platform::Animator* anim = nullptr;
};

TEST_F(Doors, TapsOpenToTheSideOfTheZoneAndCloseByTheSideTheDoorOpenedTo) {
  struct Step {
    platform::Vec3 stand;
    bool left, right;  // the parameters after the tap
    bool sound;        // the tap plays the open or close sound
  };
  make_player(kOutside);
  hud();
  frames(1);
  const Step steps[] = {
      {kOutside, false, false, false},   // closed, not near: only the banner's "Get closer"
      {kLeftZone, true, false, true},    // opens to the left
      {kOutside, true, false, false},    // open, not near: nothing
      {kRightZone, false, false, true},  // closes from the other side: both false
      {kRightZone, false, true, true},   // opens to the right
      {kLeftZone, false, false, true},   // closes from the other side
      {kLeftZone, true, false, true},    // opens to the left again
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(&s - steps));
    stand(s.stand);
    const int before = sounds();
    info->onClickDoor();
    EXPECT_EQ(left_open(), s.left);
    EXPECT_EQ(right_open(), s.right);
    EXPECT_EQ(sounds() - before, s.sound ? 1 : 0);
    if (s.stand == kOutside) {
      EXPECT_EQ(banner_text(), "Get closer");
    }
  }
}

TEST_F(Doors, OpenAndCloseEachPlayTheirOwnSound) {
  make_player(kLeftZone);
  frames(2);
  info->onClickDoor();
  ASSERT_EQ(sounds(), 1);
  EXPECT_TRUE(left_open());
  seconds(3);  // the sounds end
  info->onClickDoor();
  EXPECT_EQ(sounds(), 1);
  EXPECT_FALSE(left_open());
}

TEST_F(Doors, AChasingEnemyBreaksTheDoorAndTheBreakSoundOutlivesIt) {
  make_player(kLeftZone);
  hud();
  platform::Object& e = enemy({0.45f, 0, -8});
  scene().nav().bake();
  frames(2);
  info->onClickDoor();  // open to the left: the leaf swings to +z, clear of the way
  seconds(1);
  stand({0.45f, 0, 4});
  wake(e);
  frames(3);
  ASSERT_TRUE(ec(e).FindPlayer());
  stand(kRightZone);
  info->onClickDoor();  // shut in the chasing enemy's face
  stand({0.45f, 0, 8});
  int frame = 0;
  while (group->find_child("door") && ++frame < 5 * 30) frames(1);
  ASSERT_EQ(group->find_child("door"), nullptr) << "the door still stands";
  EXPECT_TRUE(ec(e).FindPlayer());
  EXPECT_EQ(engine().audio().point_sounds_playing(), 1);
  frames(10);
  EXPECT_EQ(engine().audio().point_sounds_playing(), 1) << "the break sound plays on after the door is gone";
  // The zones stay and do nothing.
  stand(kLeftZone);
  stand(kOutside);
  EXPECT_NE(group->find_child("door_left"), nullptr);
}

// How near the enemy's body comes to the closed leaf: a segment from the hinge along +x at z 0.
float gap_to_closed_leaf(const platform::Object& e, float radius) {
  const platform::Vec3 p = e.transform().position();
  const float x = std::clamp(p.x, 0.0f, 0.9f);
  return std::hypot(p.x - x, p.z) - radius - 0.04f;
}

TEST_F(Doors, APatrollingEnemyKeepsToOpenDoorsAndGoesThroughOnceTheDoorIsOpen) {
  make_player({-15, 0, 8});  // behind the wall, out of sight
  hud();
  const platform::Vec3 behind{0.45f, 0, 5}, before{6, 0, -5};
  route_point(behind);
  route_point(before);
  platform::Object& e = enemy({0.45f, 0, -5});
  scene().nav().bake();
  frames(1);
  wake(e);
  for (int i = 0; i < 10 * 30; ++i) {
    frames(1);
    ASSERT_GT(gap_to_closed_leaf(e, agent(e).radius()), 0) << "the body reached the closed leaf at frame " << i;
    ASSERT_NE(agent(e).destination(), behind) << "drew the route point behind the closed door at frame " << i;
  }
  EXPECT_LT(flat_distance(e.transform().position(), before), 1) << "patrols the route point it can reach";

  stand(kRightZone);  // behind the wall, where the enemy cannot see
  info->onClickDoor();
  move_player({-15, 0, 8});
  int frame = 0;
  while (e.transform().position().z < 4 && ++frame < 20 * 30) frames(1);
  EXPECT_GT(e.transform().position().z, 4) << "never went through the open door";
  EXPECT_NE(group->find_child("door"), nullptr) << "a patrol leaves doors alone";
}
}  // namespace game_test
