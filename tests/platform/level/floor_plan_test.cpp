// The floor-plan loader on a tiny two-storey plan: merged walls, a door, a
// staircase that feet and agents both climb, markers copied from templates,
// and one-line errors naming file, line and column.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/register_game.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "support/temp_dir.h"

namespace level_test {

using platform::Vec3;

// Ground: a room of 9 x 6 cells split by a wall with a door; stairs climb north
// in the east half. Upper: one room over the east half, open over the stairs.
constexpr const char* kGround =
    "; a comment line is not part of the drawing\n"
    "###########\n"
    "#....#....#\n"
    "#....#.^..#\n"
    "#.m..D.^..#\n"
    "#....#.^..#\n"
    "#.m..#.^..#\n"
    "#....#.^..#\n"
    "###########\n";
// Columns match those of the ground plan, so the leading spaces matter: they leave the west half
// without an upper storey. The '_' cells lie exactly over the '^' cells. This plan has no comment
// line, so its line n lies over line n + 1 of the ground file.
constexpr const char* kUpper =
    "     ######\n"
    "     #....#\n"
    "     #._.m#\n"
    "     #._..#\n"
    "     #._..#\n"
    "     #._..#\n"
    "     #._..#\n"
    "     ######\n";

// Each test gets its own temporary folder and engine. The plans are written there as files and
// loaded through a scene, so the tests run the same path as a scene that names its plans.
class FloorPlanTest : public ::testing::Test {
 protected:
  // The component types are registered and the template files written before the engine is
  // created, so it finds both whenever it looks for them.
  FloorPlanTest() {
    game::register_all(registry_);
    std::filesystem::create_directories(dir_ / "templates");
    std::filesystem::create_directories(dir_ / "plans");
    // The leaf is drawn from its hinge at the origin: centre 0.45 and width 0.9 make it span 0 to
    // 0.9 along x. The door test below relies on that.
    write("templates/door.json",
          R"({"name": "door_group", "children": [{"name": "door", "components": [
               {"type": "BoxCollider", "kinematic": true, "center": [0.45, 1.05, 0], "size": [0.9, 2.1, 0.08]}]}]})");
    write("templates/mark.json", R"({"name": "mark", "tag": "Item", "layer": 10})");
    platform::EngineConfig config;
    config.scenes_dir = dir_.string();
    engine_ = std::make_unique<platform::Engine>(config, registry_);
  }
  // The engine goes first, while the registry it was given and its scene folder still exist.
  ~FloorPlanTest() override { engine_.reset(); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before anything reads it. It creates no folders; those must exist already.
  void write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  /// Loads a scene holding only the plan (and a walker at the start when asked).
  void load(const std::string& ground, const std::string& upper = kUpper, float cell_size = 1) {
    write("plans/ground.txt", ground);
    write("plans/upper.txt", upper);
    // The raw string is broken open to put the cell size in. An agent radius of 0.2 leaves a way 1
    // - 2 * 0.2 = 0.6 wide through the one-cell doorway and up the one-cell stairs.
    write("scene_plan.json", R"({"objects": [
      {"name": "house", "components": [{"type": "FloorPlan", "plans": ["plans/ground.txt", "plans/upper.txt"],
        "markers": ["m=mark"], "cell_size": )" + std::to_string(cell_size) + R"(},
       {"type": "NavMeshSettings", "agent_radius": 0.2}]}]})");
    engine_->load_scene("scene_plan");
    frames(1);  // the new scene takes over at the end of a frame
  }
  platform::Scene& scene() { return engine_->scene(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 30);
  }
  int count_named(const std::string& prefix) const {
    int n = 0;
    // The comparison tests for a prefix and its bool adds 0 or 1. The number includes whatever
    // shares the prefix, so callers pass a trailing underscore to keep storeys apart.
    for (auto& o : engine_->scene().objects()) n += o->name().rfind(prefix, 0) == 0;
    return n;
  }
  // Gives the text of the scene error, or an empty string when the plan loads. The try covers both
  // loading and the frame that load() runs, so it does not matter in which of them the error
  // comes.
  std::string load_error(const std::string& ground, const std::string& upper = kUpper, float cell_size = 1) {
    try {
      load(ground, upper, cell_size);
    } catch (const platform::SceneError& e) {
      return e.what();
    }
    return "";
  }

  platform::Registry registry_;
  support::TempDir temp_;
  // A reference into temp_, so temp_ has to be declared before it: members are initialised in the
  // order of their declaration.
  const std::filesystem::path& dir_ = temp_.path();
  std::unique_ptr<platform::Engine> engine_;
};

TEST_F(FloorPlanTest, MergesWallCellsIntoOneBoxPerStraightRun) {
  load(kGround);
  // Ground: the four outer runs and the dividing wall in two pieces either side of the door.
  EXPECT_EQ(count_named("wall_0_"), 6);
  // Upper: four outer runs only.
  EXPECT_EQ(count_named("wall_1_"), 4);
  // The north wall covers 11 cells. From the centre of the first to the centre of the last is 10,
  // and 0.1 more at either end makes 10.2, which closes the corners.
  platform::Object* north = scene().find("wall_0_0");
  ASSERT_NE(north, nullptr);
  EXPECT_NEAR(north->transform().local_scale().x, 10.2f, 1e-4f);
  EXPECT_NE(north->get<platform::BoxCollider>(), nullptr);
}

TEST_F(FloorPlanTest, PutsADoorGroupWithItsHingeAtTheDoorCellAndWallsEndingAtItsEdges) {
  load(kGround);
  platform::Object* door = scene().find("doorway_01");
  ASSERT_NE(door, nullptr);
  // The wall runs along z, so the leaf turns to run along +z from the cell's north edge.
  EXPECT_NEAR(door->transform().position().x, 5.5f, 1e-4f);
  // The door cell is row 3, counted from 0, and spans z 3 to 4. The hinge stands 0.05 inside it,
  // so the leaf of 0.9 runs from 3.05 to 3.95 with the same gap at both ends.
  EXPECT_NEAR(door->transform().position().z, 3.05f, 1e-4f);
  EXPECT_NE(door->find_child("door"), nullptr);
  EXPECT_EQ(count_named("lintel_0_"), 1);
  // The wall piece north of the door ends exactly at the door cell's edge (z = 3).
  for (auto& o : scene().objects()) {
    const bool along_z = o->transform().local_scale().z > o->transform().local_scale().x;
    // Keeps just the pieces of the dividing wall, whose cells have their centres at x 5.5. The
    // outer walls that also run along z stand at x 0.5 and 10.5.
    if (o->name().rfind("wall_0_", 0) != 0 || !along_z || std::abs(o->transform().position().x - 5.5f) > 1e-3f) continue;
    const float lo = o->transform().position().z - o->transform().local_scale().z / 2;
    const float hi = o->transform().position().z + o->transform().local_scale().z / 2;
    // The northern piece must end at z 3 and the southern one begin at z 4; either end is accepted
    // because the loop does not know which piece it holds.
    EXPECT_TRUE(std::abs(hi - 3) < 1e-4f || std::abs(lo - 4) < 1e-4f) << o->name() << " spans " << lo << ".." << hi;
  }
}

TEST_F(FloorPlanTest, CopiesAMarkerTemplateAtEachMarkerCellWithNumberedNames) {
  load(kGround);
  const auto marks = scene().find_all_with_tag("Item");
  // Two come from the ground plan and one from the upper plan. The numbers run on across storeys
  // in reading order, so the one upstairs is 03.
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0]->name(), "mark_01");
  EXPECT_EQ(marks[2]->name(), "mark_03");
  // The first 'm' is in column 2 and row 3, counted from 0, and the copy stands at the middle of
  // that cell: (2.5, 3.5).
  EXPECT_NEAR(marks[0]->transform().position().x, 2.5f, 1e-4f);
  EXPECT_NEAR(marks[0]->transform().position().z, 3.5f, 1e-4f);
  // The third stands upstairs.
  EXPECT_NEAR(marks[2]->transform().position().y, 3.0f, 1e-4f);
}

TEST_F(FloorPlanTest, AWalkerClimbsTheStairsToTheUpperStorey) {
  load(kGround);
  auto& walker = scene().create("walker");
  // The stairs fill column 7 and rows 2 to 6, so they climb from z 7 to z 2. The walker starts
  // just south of the lowest step, on the middle line.
  walker.transform().set_position({7.5f, 0.05f, 7.05f});
  auto& cc = walker.add<platform::CharacterController>();
  // A centre at half the height puts the bottom of the capsule at the object's own position, so
  // position().y is where the feet are.
  cc.set_center({0, 0.9f, 0});
  cc.set_height(1.8f);
  cc.set_radius(0.3f);
  cc.set_step_offset(0.4f);
  for (int i = 0; i < 150; ++i) {
    // Four metres a second towards the north with a steady pull down that keeps the feet on the
    // steps. The 150 frames last 5 seconds, far longer than the 5 metres of stairs need; the wall
    // at the end stops the rest.
    cc.move(Vec3(0, -1, -4.0f) / 30.0f);
    frames(1);
  }
  EXPECT_NEAR(walker.transform().position().y, 3.0f, 0.1f);
  // Height alone could be reached on the top step. Being north of z 2 shows that the walker has
  // stepped off onto the upper floor.
  EXPECT_LT(walker.transform().position().z, 2.0f);
}

TEST_F(FloorPlanTest, AnAgentFindsItsWayFromTheWestRoomThroughTheDoorwayAndUpTheStairs) {
  load(kGround);
  auto& o = scene().create("agent");
  o.transform().set_position({2.5f, 0, 5.5f});
  auto& agent = o.add<platform::NavAgent>();
  agent.set_radius(0.3f);
  agent.set_speed(3);
  // The goal is a cell beside the stairwell on the upper storey, so the agent has to pass the
  // door, climb north and turn back.
  const Vec3 goal{8.5f, 3.0f, 2.5f};
  agent.set_destination(goal);
  // At most 30 seconds of play; the loop ends early once the agent is within 0.3 of the goal, and
  // the checks after it tell arrival from running out of time.
  for (int i = 0; i < 900 && glm::distance(o.transform().position(), goal) > 0.3f; ++i) frames(1);
  EXPECT_NEAR(o.transform().position().y, 3.0f, 0.3f);
  EXPECT_NEAR(o.transform().position().x, goal.x, 0.3f);
  EXPECT_NEAR(o.transform().position().z, goal.z, 0.3f);
}

// One faulty pair of plans with the part of the message it must cause. The what text also becomes
// the name of the test.
struct BadPlan {
  const char* what;
  std::string ground;
  std::string upper;
  const char* error;
  float cell_size = 1;
};

class FloorPlanErrors : public FloorPlanTest, public ::testing::WithParamInterface<BadPlan> {};

// A plan that loads after all gives an empty text, and the search for the expected part then
// fails.
TEST_P(FloorPlanErrors, NameTheFileLineAndColumnInOneLine) {
  const std::string error = load_error(GetParam().ground, GetParam().upper, GetParam().cell_size);
  EXPECT_THAT(error, ::testing::HasSubstr(GetParam().error)) << GetParam().what;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Rooms of one cell between walls, as many as fit: plans of this kind once ran the navmesh bake out of bounds.
std::string small_rooms(int cells) {
  // Cells with an even row or column are walls, which leaves single open cells at odd places. An
  // odd count closes the outline on all sides: small_rooms(3) gives "###", "#P#", "###".
  std::string plan;
  for (int r = 0; r < cells; ++r) {
    for (int c = 0; c < cells; ++c) plan += r == 1 && c == 1 ? 'P' : r % 2 == 0 || c % 2 == 0 ? '#' : '.';
    plan += '\n';
  }
  return plan;
}

std::string column_of_cells(int rows) {
  std::string plan;
  for (int r = 0; r < rows; ++r) plan += ".\n";
  return plan;
}

std::string with(std::string plan, std::size_t line, std::size_t column, char c) {
  std::size_t at = 0;
  for (std::size_t l = 1; l < line; ++l) at = plan.find('\n', at) + 1;
  plan[at + column - 1] = c;
  return plan;
}

// Most rows change a few cells of the good plans. The short stairs keep 3 of their 5 cells, so
// they would rise 3 over a run of 3, and the upper plan is closed to match so that steepness is
// the fault reported. The size limits point at the first cell beyond them, column or row 129. The
// last row has 101 cells, within the limit of 128, but at 1.5 each they measure 151.5 m, so it is
// the width in metres that is refused.
INSTANTIATE_TEST_SUITE_P(
    Plans, FloorPlanErrors,
    ::testing::Values(
        BadPlan{"unknown character", with(kGround, 3, 3, 'Q'), kUpper, "plans/ground.txt:3:3: unknown plan character 'Q'"},
        BadPlan{"door without walls", with(with(kGround, 5, 5, 'D'), 5, 6, '.'), kUpper, "plans/ground.txt:5:5: a door needs walls"},
        BadPlan{"stairs not opened above", kGround, with(kUpper, 3, 8, '.'), "plans/upper.txt:3:8: the storey above must be open"},
        BadPlan{"stairwell over nothing", kGround, with(kUpper, 2, 8, '_'), "plans/upper.txt:2:8: a stairwell '_' must lie over stairs"},
        BadPlan{"stairs too short", with(with(kGround, 8, 8, '.'), 7, 8, '.'), with(with(kUpper, 7, 8, '.'), 6, 8, '.'),
                "plans/ground.txt:4:8: these stairs are too steep"},
        BadPlan{"ragged furniture", with(with(with(kGround, 3, 2, 'T'), 3, 3, 'T'), 4, 2, 'T'), kUpper,
                "plans/ground.txt:3:2: the block of 'T' here must be a filled rectangle"},
        BadPlan{"too wide", small_rooms(301), kUpper, "plans/ground.txt:1:129: a plan is at most 128 cells wide"},
        BadPlan{"too deep", column_of_cells(130), kUpper, "plans/ground.txt:129:1: a plan is at most 128 rows deep"},
        BadPlan{"vast open floor", std::string(1500, '.') + "\n", kUpper, "a plan is at most 128 cells wide"},
        BadPlan{"wider than one navigation tile", small_rooms(101), kUpper,
                "plans/ground.txt:1:1: the building is wider than 128 m", 1.5f}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the blanks are replaced.
      std::string n = info.param.what;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST_F(FloorPlanTest, AMissingPlanFileIsASceneErrorNamingIt) {
  write("scene_plan.json", R"({"objects": [{"name": "house", "components": [{"type": "FloorPlan", "plans": ["plans/none.txt"]}]}]})");
  try {
    engine_->load_scene("scene_plan");
    frames(1);
    // Reached only when no error was thrown; without it a plan that is silently skipped would
    // pass.
    FAIL() << "loaded";
  } catch (const platform::SceneError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("plans/none.txt: cannot be read"));
  }
}

}  // namespace level_test
