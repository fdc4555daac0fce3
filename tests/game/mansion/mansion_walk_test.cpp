// The player's body walks from the start to every marker a run can keep, through
// the mansion's doors, on both storeys: the mansion can be played through.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "mansion_fixture.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_doorway.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/character_controller.h"
#include "platform/render/animator.h"
#include "player/door_open_info.h"
#include "run/reach.h"

namespace mansion_test {

using platform::Vec3;

constexpr float kWalkSpeed = 4.2f;  // the player's
constexpr float kGravity = 30;
constexpr float kDt = 1.0f / 30;
constexpr int kDoorSwingFrames = 21;  // a leaf swings 90 degrees in 0.6 s
constexpr float kCornerNear = 0.35f;

float flat_distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct Marker {
  std::string name;
  Vec3 at;
};

class MansionWalk : public MansionTest {
 protected:
  /// Loads the mansion, takes the places of the markers the run keeps, and puts the enemies to sleep.
  void prepare(int level, const std::string& mode) {
    platform::Scene& s = load(level, mode);
    for (auto& o : s.objects())
      if (!o->destroyed() && o->name().find('_') != std::string::npos) markers_.push_back({o->name(), o->transform().position()});
    frames(1);
    for (platform::Object* e : s.find_all_with_tag("Enemy")) e->set_active(false);  // they live on, as in a run
    frames(1);
    player_ = s.find("player");
    ASSERT_NE(player_, nullptr);
    body_ = player_->get<platform::CharacterController>();
    start_ = player_->transform().position();
  }
  std::vector<Marker> markers(const std::string& kind) const {
    std::vector<Marker> out;
    for (const Marker& m : markers_)
      if (m.name.rfind(kind + "_", 0) == 0 && m.name.size() == kind.size() + 3) out.push_back(m);
    return out;
  }
  Vec3 feet() const { return player_->transform().position(); }

  static bool open(const platform::Object& leaf) {
    const auto* anim = leaf.get<platform::Animator>();
    return anim->get_bool("DoorLeftOpen") || anim->get_bool("DoorRightOpen");
  }
  /// Taps a closed door the body is about to pass, as a player standing there would; true when it opened.
  bool open_a_door_in_reach() {
    for (auto& o : engine_->scene().objects()) {
      if (o->destroyed() || o->name().rfind("doorway_", 0) != 0) continue;
      platform::Object* leaf = o->find_child("door");
      if (!leaf || open(*leaf)) continue;
      const Vec3 middle = o->transform().world_matrix() * glm::vec4(0.45f, 0, 0, 1);
      if (flat_distance(middle, feet()) > 1.3f || std::abs(middle.y - feet().y) > 1) continue;
      leaf->get<game::DoorOpenInfo>()->onClickDoor();
      if (open(*leaf)) return true;
    }
    return false;
  }

  /// Walks the body along the navmesh path to a point; empty when it got there, else where and why it stopped.
  std::string walk_to(Vec3 goal, float reach) {
    player_->transform().set_position(start_);
    frames(1);
    const platform::NavPath path = engine_->scene().nav().find_path(start_, goal);
    if (!path.complete) return "no path on the navmesh";
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    const int budget = static_cast<int>((length / kWalkSpeed + 8) / kDt);
    size_t next = 1;
    Vec3 last_progress = feet();
    int since_progress = 0;
    for (int frame = 0; frame < budget && next < path.corners.size(); ++frame) {
      const Vec3 corner = path.corners[next];
      Vec3 to(corner.x - feet().x, 0, corner.z - feet().z);
      const float left = glm::length(to);
      const float step = std::min(kWalkSpeed * kDt, left);
      const Vec3 along = left > 1e-4f ? to / left * step : Vec3(0);
      if (open_a_door_in_reach()) frames(kDoorSwingFrames);  // stand back while the leaf swings away
      const Vec3 before = feet();
      body_->move({along.x, -kGravity * kDt, along.z});
      frames(1);
      // The mesh keeps walkers 0.2 from walls, the body 0.3: a corner it cannot quite reach counts once
      // the body is as near as it fits.
      const bool held_up = flat_distance(feet(), before) < 0.5f * step;
      const bool last = next + 1 == path.corners.size();
      if (flat_distance(feet(), corner) < 0.05f || (!last && held_up && flat_distance(feet(), corner) < kCornerNear)) ++next;
      if (last && held_up && glm::distance(feet(), goal) < reach) break;  // something stands on the marker: a survivor
      if (glm::distance(feet(), last_progress) > 0.3f) {
        last_progress = feet();
        since_progress = 0;
      } else if (++since_progress > 90) {
        break;
      }
    }
    if (next + 1 >= path.corners.size() && glm::distance(feet(), goal) < reach) return "";
    std::ostringstream why;
    why << "stopped at (" << feet().x << ", " << feet().y << ", " << feet().z << ")";
    return why.str();
  }

  std::vector<Marker> markers_;
  platform::Object* player_ = nullptr;
  platform::CharacterController* body_ = nullptr;
  Vec3 start_{0};
};

struct Kind {
  const char* name;
  std::size_t count;  // as the mansion's plans hold them
  float reach;
  int level;  // a run that keeps every one of them
  const char* mode;
  friend void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }
};

class EveryMarker : public MansionWalk, public ::testing::WithParamInterface<Kind> {};

TEST_P(EveryMarker, IsReachedByThePlayersBodyFromTheStart) {
  prepare(GetParam().level, GetParam().mode);
  const std::vector<Marker> all = markers(GetParam().name);
  EXPECT_EQ(all.size(), GetParam().count);
  std::string unreached;
  for (const Marker& m : all) {
    const std::string why = walk_to(m.at, GetParam().reach);
    if (!why.empty()) unreached += "\n  " + m.name + " at (" + std::to_string(m.at.x) + ", " + std::to_string(m.at.y) + ", " +
                                   std::to_string(m.at.z) + "): " + why;
  }
  EXPECT_TRUE(unreached.empty()) << "not reached:" << unreached;
}

INSTANTIATE_TEST_SUITE_P(
    Mansion, EveryMarker,
    ::testing::Values(Kind{"item", 70, game::kReach, 4, "daylight"}, Kind{"skill", 30, game::kReach, 5, "bomb"},
                      Kind{"survivor_point", 7, game::kReach, 3, "help"},
                      Kind{"bomb_point", 7, game::kBombReach, 5, "bomb"},
                      Kind{"enemy_point", 4, game::kReach, 1, "collect"},
                      Kind{"route_point", 38, game::kReach, 1, "collect"}, Kind{"exit", 1, game::kReach, 1, "collect"}),
    [](const auto& info) { return std::string(info.param.name); });

using MansionDoors = MansionWalk;

// Door 05 leads from the ground gallery north into the back stairs' room: shut, it stops the body; tapped open, it lets it by.
TEST_F(MansionDoors, AClosedDoorStopsTheBodyAndAnOpenOneLetsItThrough) {
  prepare(1, "collect");
  platform::Object* group = engine_->scene().find("doorway_05");
  ASSERT_NE(group, nullptr);
  const Vec3 middle = group->transform().world_matrix() * glm::vec4(0.45f, 0, 0, 1);
  const Vec3 north(0, 0, -1);
  ASSERT_NEAR(std::abs(glm::dot(glm::normalize(Vec3(group->transform().world_matrix()[2])), north)), 1, 1e-3f)
      << "door 05 stands in a wall along x";
  const auto past_the_wall = [&] { return glm::dot(feet() - middle, north); };
  player_->transform().set_position(middle - north * 1.2f + Vec3(0, 0.02f, 0));
  frames(2);
  for (int i = 0; i < 60; ++i) {
    body_->move(Vec3(north.x, 0, north.z) * kWalkSpeed * kDt + Vec3(0, -kGravity * kDt, 0));
    frames(1);
  }
  EXPECT_LT(past_the_wall(), -0.25f) << "walked into the closed leaf";
  group->find_child("door")->get<game::DoorOpenInfo>()->onClickDoor();
  frames(kDoorSwingFrames);
  for (int i = 0; i < 30; ++i) {
    body_->move(Vec3(north.x, 0, north.z) * kWalkSpeed * kDt + Vec3(0, -kGravity * kDt, 0));
    frames(1);
  }
  EXPECT_GT(past_the_wall(), 1.0f) << "the open doorway stopped the body";
}

// Every route point lies on the enemies' navmesh from every enemy point: through the doors while they are
// closed (as a chase goes), and for a patrol once the player has opened them all. While every door is
// shut, each enemy point stands on the same open network of galleries, hall and stairs: an enemy that
// started in a closed room would stand there until the player opened its door.
TEST_F(MansionDoors, EveryRoutePointCanBeWalkedToFromEveryEnemyPoint) {
  prepare(1, "collect");
  platform::NavWorld& nav = engine_->scene().nav();
  const auto unreached = [&](bool through_closed_doors) {
    std::string out;
    for (const Marker& from : markers("enemy_point"))
      for (const Marker& to : markers("route_point"))
        if (!nav.find_path(from.at, to.at, through_closed_doors).complete) out += " " + from.name + "->" + to.name;
    return out;
  };
  const auto patrolled_from = [&](const Marker& from) {
    std::string out;
    for (const Marker& to : markers("route_point"))
      if (nav.find_path(from.at, to.at, false).complete) out += " " + to.name;
    return out;
  };
  const std::vector<Marker> enemy_points = markers("enemy_point");
  ASSERT_EQ(enemy_points.size(), 4u);
  EXPECT_EQ(unreached(true), "");
  const std::string open_network = patrolled_from(enemy_points[0]);
  EXPECT_GE(std::count(open_network.begin(), open_network.end(), ' '), 10) << open_network;
  for (const Marker& e : enemy_points) EXPECT_EQ(patrolled_from(e), open_network) << e.name;
  EXPECT_NE(unreached(false), "") << "closed doors shut a patrol out of the rooms";
  for (auto& o : engine_->scene().objects())
    if (auto* d = o->get<platform::NavDoorway>()) d->set_closed(false);
  EXPECT_EQ(unreached(false), "");
}

// A patrol draws among the route points it can reach; the quick answer agrees with a full path search from
// every marker, for both kinds of walker, as the doors change: all shut, every other one opened, all open.
TEST_F(MansionDoors, WhichRoutePointsAreReachedAgreesWithThePathSearchAsDoorsChange) {
  prepare(1, "collect");
  platform::NavWorld& nav = engine_->scene().nav();
  std::vector<Vec3> goals;
  for (const Marker& m : markers("route_point")) goals.push_back(m.at);
  std::vector<Marker> starts = markers("enemy_point");
  for (const Marker& m : markers("route_point")) starts.push_back(m);
  const auto disagreements = [&] {
    std::string out;
    int reached = 0;
    for (bool through : {false, true})
      for (const Marker& from : starts) {
        const std::vector<std::uint8_t> quick = nav.reaches(from.at, goals, through);
        for (std::size_t i = 0; i < goals.size(); ++i) {
          reached += quick[i];
          if (quick[i] != nav.find_path(from.at, goals[i], through).complete)
            out += " " + from.name + "->" + std::to_string(i) + (through ? " (through)" : "");
        }
      }
    return out + (reached ? "" : " nothing reached");
  };
  EXPECT_EQ(disagreements(), "") << "every door shut";
  int n = 0;
  for (auto& o : engine_->scene().objects())
    if (auto* d = o->get<platform::NavDoorway>(); d && n++ % 2 == 0) d->set_closed(false);
  EXPECT_EQ(disagreements(), "") << "every other door open";
  for (auto& o : engine_->scene().objects())
    if (auto* d = o->get<platform::NavDoorway>()) d->set_closed(false);
  EXPECT_EQ(disagreements(), "") << "every door open";
}

// Two knights (level 3: 2 a second) meeting head-on in the upper doorway 28, between the gallery and the
// room south of it, both get through within a few seconds of their walk alone (the one that steps aside
// in the gallery walks back a few metres).
TEST_F(MansionDoors, TwoEnemiesMeetingInAnUpperDoorwayBothGetThrough) {
  prepare(3, "collect");
  const Vec3 north{21.5f, 3, 11}, south{21.5f, 3, 16};
  const auto knight = [&](const char* name, Vec3 at) -> platform::NavAgent& {
    platform::Object& o = engine_->scene().create(name);
    o.transform().set_position(at);
    auto& a = o.add<platform::NavAgent>();
    a.set_speed(2);
    a.set_passes_closed_doors(true);  // chasing, as through a broken door
    return a;
  };
  platform::NavAgent& a = knight("a", north);
  platform::NavAgent& b = knight("b", south);
  a.set_destination(south);
  b.set_destination(north);
  const int allowed = static_cast<int>((glm::distance(north, south) / 2 + 4) / kDt);
  int frame = 0;
  const auto there = [](const platform::NavAgent& x, Vec3 goal) { return flat_distance(x.transform().position(), goal) < 0.2f; };
  while (!(there(a, south) && there(b, north)) && ++frame < allowed) frames(1);
  EXPECT_LT(frame, allowed) << "a stopped at z " << a.transform().position().z << ", b at z " << b.transform().position().z;
}

}  // namespace mansion_test
