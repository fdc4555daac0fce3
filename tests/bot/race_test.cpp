// The bot's race to the exit: who could catch a player walking a way, on a plain floor, with a wall west of the
// way that an enemy must walk round.
#include "bot/threat_watcher.h"

#include "platform/nav/nav_fixture.h"

namespace {

using platform::Vec3;

struct Case {
  const char* what;
  Vec3 at;
  float speed;
  bool outrun;
};

class Race : public nav_test::NavTest, public ::testing::WithParamInterface<Case> {
 protected:
  Race() {
    box("floor", {-30, -0.2f, -8}, {30, 0, 8});
    box("wall", {-8.2f, 0, -3}, {-8, 3, 8});  // open at its south end
  }
  /// An enemy standing where it is going.
  void enemy(Vec3 at, float speed) {
    auto& a = agent("enemy", at);
    a.object().set_tag("Enemy");
    placed_.push_back({&a, speed});
  }
  /// The player walks 20 m east from the origin (about 4.8 s).
  bool outruns(bool wary) {
    scene().nav().bake();
    for (const auto& [agent, speed] : placed_) {
      agent->set_speed(speed);
      agent->set_destination(agent->transform().position());
    }
    frames(1);
    return bot::ThreatWatcher::outruns(scene(), bot::ThreatWatcher::enemies(scene()), {{0, 0, 0}, {20, 0, 0}}, wary);
  }

  std::vector<std::pair<platform::NavAgent*, float>> placed_;
};

TEST_P(Race, AnEnemyCatchesThePlayerWhenItStandsAheadOrIsFasterAndCloseBehind) {
  enemy(GetParam().at, GetParam().speed);
  EXPECT_EQ(outruns(true), GetParam().outrun);
}

INSTANTIATE_TEST_SUITE_P(Enemies, Race,
                         ::testing::Values(Case{"slower, behind, in sight", {-6, 0, 0}, 3, true},
                                           Case{"ahead on the way", {24, 0, 0}, 3, false},
                                           Case{"faster, close behind", {-4, 0, 0}, 5, false}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

using OutOfSight = Race;

TEST_F(OutOfSight, CatchesThePlayerOnlyIfItMayGoAnywhereOnceAtItsWaysEnd) {
  // Behind the wall, never in sight of the way, but fast enough round it to meet the player at its far end.
  enemy({-10, 0, -1}, 5);
  EXPECT_TRUE(outruns(false));
  EXPECT_FALSE(outruns(true));
}

}  // namespace
