/*
 * Checks what goes into a navigation mesh and when a new one takes effect. Most tests set up
 * solids, bake, and use an agent as the probe: where it snaps to or how far it walks shows what
 * was baked. Others follow a bake on its worker through start, wait and finish, read settings and
 * agents from scene files, and check the log when a value is refused. The last one works without a
 * scene: it bakes a small geometry directly and tests the memory that returns a kept mesh for
 * equal input.
 */
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "nav_fixture.h"
#include "platform/nav/nav_bake_memory.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_bake.h"
#include "platform/nav/nav_mesh_settings.h"
#include "platform/physics/character_controller.h"

namespace nav_test {

using ::testing::Contains;
using ::testing::HasSubstr;
using platform::BoxCollider;
using platform::Object;

// A 4 x 4 plate outside the building, with its top at y 0.2 over x 20..24.
// A probe agent placed on it stays there when the plate is baked and is
// snapped back to the ground floor's edge (x 9.6) when it is not.
struct PlateCase {
  const char* what;
  // Alters the plate after it is made and before the bake, so one test body serves all rows.
  std::function<void(Object& plate, BoxCollider& box)> change;
  // The probe's x is picked to lie on the plate only if the change was taken into account, and at
  // least 0.4, the agent radius, inside its edge.
  float probe_x;
  bool baked;
  friend void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.what; }
};

class WhatTheBakeTakes : public NavTest, public ::testing::WithParamInterface<PlateCase> {};

TEST_P(WhatTheBakeTakes, OnlyStaticSolidBoxesOnActiveObjectsMakeFloor) {
  building();
  auto& plate = box("plate", {20, 0, -2}, {24, 0.2f, 2});
  GetParam().change(plate, *plate.get<BoxCollider>());
  scene().nav().bake();
  auto& probe = agent("probe", {GetParam().probe_x, 0.2f, 0});
  if (GetParam().baked) {
    // A probe that stays where it was put stands on baked floor.
    EXPECT_NEAR(probe.transform().position().x, GetParam().probe_x, 1e-3f);
    EXPECT_NEAR(probe.transform().position().y, 0.2f, 1e-3f);
  } else {
    // Without the plate the nearest mesh is the ground floor, whose edge lies at 10 - 0.4 = 9.6.
    EXPECT_NEAR(probe.transform().position().x, 9.6f, kVoxelSlack + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plates, WhatTheBakeTakes,
    ::testing::Values(
        PlateCase{"solid", [](Object&, BoxCollider&) {}, 22, true},
        PlateCase{"trigger", [](Object&, BoxCollider& b) { b.set_trigger(true); }, 22, false},
        PlateCase{"kinematic", [](Object&, BoxCollider& b) { b.set_kinematic(true); }, 22, false},
        PlateCase{"disabled", [](Object&, BoxCollider& b) { b.set_enabled(false); }, 22, false},
        PlateCase{"inactive", [](Object& o, BoxCollider&) { o.set_active(false); }, 22, false},
        PlateCase{"under an inactive parent",
                  [](Object& o, BoxCollider&) {
                    Object& parent = o.scene().create("parent");
                    o.set_parent(&parent);
                    // The plate's own active flag is left alone; being under an inactive parent
                    // has to be enough to leave it out.
                    parent.set_active(false);
                  },
                  22, false},
        PlateCase{"walking", [](Object& o, BoxCollider&) { o.add<platform::CharacterController>(); }, 22, false},
        PlateCase{"an agent", [](Object& o, BoxCollider&) { o.add<platform::NavAgent>(); }, 22, false},
        PlateCase{"scaled by its parent",
                  [](Object& o, BoxCollider& b) {
                    Object& parent = o.scene().create("parent");
                    parent.transform().set_position({22, 0.1f, 0});
                    parent.transform().set_local_scale({4, 1, 4});
                    // Sizes of 1 under a scale of 4 give a plate over x 20 to 24 again. Its mesh
                    // ends at 23.6, so the probe at 23.5 is on it; if the parent's scale were left
                    // out, the box would reach only 22.5.
                    o.set_parent(&parent, false);
                    o.transform().set_local_position(Vec3(0));
                    b.set_size({1, 0.2f, 1});
                  },
                  23.5f, true},
        PlateCase{"turned a quarter",
                  [](Object& o, BoxCollider& b) {
                    o.transform().set_euler_angles({0, 90, 0});
                    // The box is 8 long in z and the quarter turn lays that along x, over 18 to
                    // 26. The probe at 25.5 is inside; without the turn the box would cover only
                    // 21 to 23.
                    b.set_size({2, 0.2f, 8});
                  },
                  25.5f, true},
        PlateCase{"off its centre", [](Object&, BoxCollider& b) { b.set_center({3, 0, 0}); }, 26, true}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Some names contain blanks, which a test name may not.
      std::erase(name, ' ');
      return name;
    });

TEST_F(NavTest, ABakeOnItsWorkerTakesTheSolidsAsTheyStoodWhenItBeganAndTheOldMeshServesUntilThen) {
  building();
  // The first bake has no plate in it. It gives the old mesh that must go on serving while the
  // worker is busy.
  scene().nav().bake();
  auto& plate = box("plate", {20, 0, -2}, {24, 0.2f, 2});
  // The solids are taken at this call, so the plate counts although it is destroyed on the next
  // line.
  scene().nav().start_bake();
  scene().destroy(plate);
  frames(1);  // the plate is deleted: a worker that still read the scene would read freed memory
  scene().nav().wait_for_bake(std::chrono::seconds(60));  // done or not, the new mesh waits for finish_bake
  auto& before = agent("before", {22, 0.2f, 0});
  // The worker may have finished, but the new mesh has not been taken over, so the agent is
  // snapped to the old one.
  EXPECT_NEAR(before.transform().position().x, 9.6f, kVoxelSlack + 1e-3f);
  scene().nav().finish_bake();
  auto& after = agent("after", {22, 0.2f, 0});
  // Now the agent stands where the plate was, on a floor that exists only in the mesh.
  EXPECT_NEAR(after.transform().position().x, 22, 1e-3f);
  EXPECT_NEAR(after.transform().position().y, 0.2f, 1e-3f);
}

TEST_F(NavTest, TheSettingsComponentSetsTheAgentClearance) {
  building();
  scene().create("nav settings").add<platform::NavMeshSettings>().agent_radius = 1;
  scene().nav().bake();
  auto& a = agent("walker", {0, 0, -8});
  a.set_destination({-14, 0, -8});
  // The clearance grows from 0.4 to 1, so the mesh ends at x -9 and no longer at -9.6.
  EXPECT_TRUE(walk_until_at(a, {-9, 0, -8}, 900, 0.05f + kVoxelSlack));
}

TEST_F(NavTest, StepsTallerThanTheClimbKeepAgentsDownstairs) {
  const auto& b = building();
  // Set before the bake, because the climb is built into the mesh: with steps higher than this the
  // two floors are not joined.
  scene().create("nav settings").add<platform::NavMeshSettings>().max_climb = 0.2f;
  scene().nav().bake();
  auto& a = agent("walker", b.west_of_door());
  a.set_destination(b.upper_room());
  frames(600);
  // The agent still walks as near as it can get, so the test looks only at its height, which must
  // stay near the ground floor.
  EXPECT_LT(a.transform().position().y, 0.3f);
}

TEST_F(NavTest, ABadBakeSettingIsLoggedAndReplacedByItsDefault) {
  building();
  scene().create("nav settings").add<platform::NavMeshSettings>().cell_size = -1;
  scene().nav().bake();
  // The message names the object, the field, the allowed range, the refused value and the one used
  // instead. Contains lets other lines stand in the log beside it.
  EXPECT_THAT(engine().log().lines(),
              Contains("NavMeshSettings on 'nav settings': cell_size must be from 0.05 to 2 (got -1); using 0.2"));
  auto& a = agent("walker", {-6, 0, -8});
  a.set_destination({0, 0, -8});
  // The bake goes on with the default cell size, so there is a mesh to walk on.
  EXPECT_TRUE(walk_until_at(a, {0, 0, -8}));
}

TEST_F(NavTest, ASceneFileSetsTheAgentAndTheBakeSettings) {
  // The cell size, speed and radius differ from the defaults seen in the neighbouring tests, 0.2,
  // 3.5 and 0.4, so a field that was not read would show.
  write_scene("level", R"({"objects": [
    {"name": "nav", "components": [{"type": "NavMeshSettings", "agent_radius": 0.5, "agent_height": 1.6,
                                    "max_climb": 0.3, "max_slope": 40, "cell_size": 0.1}]},
    {"name": "enemy", "components": [{"type": "NavAgent", "speed": 2, "acceleration": 4,
                                      "stopping_distance": 1.5, "radius": 0.3}]}]})");
  engine().open_scene("level");
  const auto* s = scene().find("nav")->get<platform::NavMeshSettings>();
  EXPECT_EQ(s->agent_radius, 0.5f);
  EXPECT_EQ(s->agent_height, 1.6f);
  EXPECT_EQ(s->max_climb, 0.3f);
  EXPECT_EQ(s->max_slope, 40.0f);
  EXPECT_EQ(s->cell_size, 0.1f);
  const auto* a = scene().find("enemy")->get<platform::NavAgent>();
  EXPECT_EQ(a->speed(), 2);
  EXPECT_EQ(a->acceleration(), 4);
  EXPECT_EQ(a->stopping_distance(), 1.5f);
  EXPECT_EQ(a->radius(), 0.3f);
}

TEST_F(NavTest, AgentsOfASceneFileAndOfATemplateCopiedLaterBothWalk) {
  // The floor is 0.2 thick and centred at y -0.1, which puts its top at y 0, where the agents
  // stand.
  write_scene("level", R"({"objects": [
    {"name": "floor", "position": [0, -0.1, 0], "components": [{"type": "BoxCollider", "size": [20, 0.2, 20]}]},
    {"name": "guard", "position": [-5, 0, -5], "components": [{"type": "NavAgent", "speed": 2}]}]})");
  engine().templates().add("runner", nlohmann::json::parse(R"({"name": "runner", "components": [{"type": "NavAgent"}]})"));
  // The test does not call bake() itself: opening the scene has to lead to a mesh that both agents
  // can use.
  engine().open_scene("level");
  auto* guard = scene().find("guard")->get<platform::NavAgent>();
  // This copy joins after the scene is open, while the guard came with the file.
  auto& runner = scene().instantiate(engine().templates().get("runner"), {-5, 0, 5}, {1, 0, 0, 0});
  guard->set_destination({5, 0, -5});
  runner.get<platform::NavAgent>()->set_destination({5, 0, 5});
  EXPECT_TRUE(walk_until_at(*guard, {5, 0, -5}));
  EXPECT_TRUE(walk_until_at(*runner.get<platform::NavAgent>(), {5, 0, 5}));
}

TEST_F(NavTest, ABadAgentValueIsLoggedAndTheOldOneKept) {
  write_scene("level", R"({"objects": [{"name": "enemy", "components": [{"type": "NavAgent", "speed": -2}]}]})");
  engine().open_scene("level");
  // The negative speed is refused and 3.5, the value a new agent starts with, stays in place.
  EXPECT_EQ(scene().find("enemy")->get<platform::NavAgent>()->speed(), 3.5f);
  EXPECT_THAT(engine().log().lines(),
              Contains("NavAgent on 'enemy': speed must be 0 or more (got -2); keeping 3.5"));
  // The limits differ: a speed of 0 is allowed and means standing still, but a radius of 0 is not.
  scene().find("enemy")->get<platform::NavAgent>()->set_radius(0);
  EXPECT_THAT(engine().log().lines(), Contains(HasSubstr("radius must be above 0 (got 0); keeping 0.4")));
}

// A floor, a wall on it and a doorway through the wall, and the one change each row makes to that input.
struct BakeInputChange {
  const char* what;
  std::function<void(platform::NavGeometry&, platform::NavBakeSettings&)> change;
};

TEST(NavBakeMemory, GivesBackACopyOfTheMeshBakedFromTheVerySameInputAndNothingForAnyOther) {
  // Builds the input anew each time and applies the change last. Two calls with the same change
  // therefore give equal but separate objects, and the geometries can differ only by what the row
  // does.
  const auto input = [](const BakeInputChange& c) {
    platform::NavGeometry g;
    platform::NavBakeSettings s;
    // The floor's top is at y 0, the wall stands on it from y 0 to 2, and the doorway cuts through
    // the wall between x -0.5 and 0.5.
    g.add_box(platform::Mat4(1), {0, -0.1f, 0}, {10, 0.2f, 10});
    g.add_box(platform::Mat4(1), {0, 1, 0}, {10, 2, 0.2f});
    g.add_doorway(platform::Mat4(1), {0, 1, 0}, {1, 2, 1});
    c.change(g, s);
    return std::pair(g, s);
  };
  const auto [geometry, settings] = input({"as it is", [](auto&, auto&) {}});
  std::string error;
  const platform::BakedNavMesh baked = platform::bake_nav_mesh(geometry, settings, error);
  // Stops here with the reason if the bake failed; the rest would otherwise compare against a null
  // mesh.
  ASSERT_TRUE(baked.mesh) << error;
  platform::NavBakeMemory memory;
  EXPECT_FALSE(memory.recall(geometry, settings));  // nothing kept yet
  memory.keep(geometry, settings, baked);
  for (int i = 0; i < 2; ++i) {  // the mesh made from the first copy writes nothing into the kept one
    const std::optional<platform::BakedNavMesh> copy = memory.recall(geometry, settings);
    ASSERT_TRUE(copy && copy->mesh);
    // The kept mesh must be handed out as a mesh of its own and not as a second pointer to the
    // baked one.
    EXPECT_NE(copy->mesh.get(), baked.mesh.get());
    // The tile and the floor offset travel with the mesh, so a recalled result can stand in for a
    // fresh bake.
    EXPECT_EQ(copy->tile, baked.tile);
    EXPECT_EQ(copy->floor_offset, baked.floor_offset);
  }
  for (const BakeInputChange& c : {
           BakeInputChange{"one more box", [](auto& g, auto&) { g.add_box(platform::Mat4(1), {3, 0.5f, 3}, {1, 1, 1}); }},
           BakeInputChange{"a box moved by the smallest step a float takes",
                           [](auto& g, auto&) { g.add_box(platform::Mat4(1), {std::nextafter(0.0f, 1.0f), 5, 0}, {1, 1, 1}); }},
           BakeInputChange{"another doorway", [](auto& g, auto&) { g.add_doorway(platform::Mat4(1), {4, 1, 0}, {1, 2, 1}); }},
           BakeInputChange{"a finer cell", [](auto&, auto& s) { s.cell_size = 0.1f; }},
           BakeInputChange{"a wider walker", [](auto&, auto& s) { s.agent_radius = 0.5f; }},
           BakeInputChange{"a lower climb", [](auto&, auto& s) { s.max_climb = 0.3f; }},
       }) {
    // The memory still holds the unchanged input at this point, so an empty answer means that the
    // difference was noticed. Geometry and settings both count: the rows change boxes, doorways,
    // cell size, radius and climb.
    const auto [other_geometry, other_settings] = input(c);
    EXPECT_FALSE(memory.recall(other_geometry, other_settings)) << c.what;
  }
}

}  // namespace nav_test
