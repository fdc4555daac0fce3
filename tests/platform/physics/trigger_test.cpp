#include <algorithm>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "physics_fixture.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/trigger_tracker.h"

namespace physics_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Triggers : public PhysicsTest {
 protected:
  /// A kinematic ball that writes down its callbacks, at x.
  platform::SphereCollider& ball(const char* name, float x) {
    auto& o = scene().create(name);
    o.transform().set_position({x, 1, 0});
    auto& c = o.add<platform::SphereCollider>();
    c.set_radius(0.3f);
    c.set_kinematic(true);
    o.add<TriggerLog>();
    return c;
  }
  platform::BoxCollider& the_zone() { return zone("zone", {-1, 0, -1}, {1, 2, 1}); }
};

TEST_F(Triggers, EnterThenStayEveryStepThenLeaveOnBothObjects) {
  the_zone();
  auto& b = ball("ball", -3);
  frames(1);
  EXPECT_THAT(take_journal(), IsEmpty());
  b.transform().set_position({0, 1, 0});
  frames(1);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone enter ball", "ball enter zone"));
  frames(2);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone stay ball", "ball stay zone", "zone stay ball", "ball stay zone"));
  b.transform().set_position({1.2f, 1, 0});  // still touching the side
  frames(1);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone stay ball", "ball stay zone"));
  b.transform().set_position({1.4f, 1, 0});  // clear of it
  frames(1);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone exit ball", "ball exit zone"));
  frames(2);
  EXPECT_THAT(take_journal(), IsEmpty());
}

struct Visitor {
  const char* kind;
  std::function<platform::Object&(platform::Scene&)> make;  // placed inside the zone
  bool reported;
};

class TriggerVisitors : public Triggers, public ::testing::WithParamInterface<Visitor> {};

TEST_P(TriggerVisitors, OnlyMovingBodiesMeetATrigger) {
  the_zone();
  platform::Object& visitor = GetParam().make(scene());
  visitor.set_name("visitor");
  frames(2);
  if (GetParam().reported)
    EXPECT_THAT(take_journal(), ElementsAre("zone enter visitor", "zone stay visitor"));
  else
    EXPECT_THAT(take_journal(), IsEmpty());
}

platform::Object& sphere_at_centre(platform::Scene& s, bool kinematic, bool trigger) {
  auto& o = s.create("");
  o.transform().set_position({0, 1, 0});
  auto& c = o.add<platform::SphereCollider>();
  c.set_kinematic(kinematic);
  c.set_trigger(trigger);
  return o;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerVisitors,
    ::testing::Values(
        Visitor{"character",
                [](platform::Scene& s) -> platform::Object& {
                  auto& o = s.create("");
                  o.transform().set_position({0, 0.5f, 0});
                  o.add<platform::CharacterController>().set_height(1);
                  return o;
                },
                true},
        Visitor{"agent",
                [](platform::Scene& s) -> platform::Object& {
                  auto& o = sphere_at_centre(s, false, false);
                  o.add<platform::NavAgent>();
                  return o;
                },
                true},
        Visitor{"kinematic", [](platform::Scene& s) -> platform::Object& { return sphere_at_centre(s, true, false); },
                true},
        Visitor{"kinematic_trigger",
                [](platform::Scene& s) -> platform::Object& { return sphere_at_centre(s, true, true); }, true},
        Visitor{"static_pickup",
                [](platform::Scene& s) -> platform::Object& { return sphere_at_centre(s, false, false); }, false},
        Visitor{"static_trigger",
                [](platform::Scene& s) -> platform::Object& { return sphere_at_centre(s, false, true); }, false}),
    [](const auto& info) { return std::string(info.param.kind); });

// A behaviour is told only the trigger callbacks its class has, its own or a base's; a class made
// elsewhere (not through add or the registry) is told all of them.
class LeavesOnly : public TriggerLog {
 public:
  void on_trigger_enter(platform::Collider&) override {}
  void on_trigger_stay(platform::Collider&) override {}
};
class Deaf : public platform::Behaviour {};

TEST_F(Triggers, ABehaviourIsToldTheCallbacksItsClassHas) {
  the_zone();
  auto& b = ball("ball", -3);
  auto& leaves = b.object().add<LeavesOnly>();
  const auto& deaf = b.object().add<Deaf>();
  const auto& unknown = dynamic_cast<const platform::Behaviour&>(b.object().attach(std::make_unique<Deaf>()));
  EXPECT_TRUE(leaves.has_trigger_enter() && leaves.has_trigger_stay() && leaves.has_trigger_exit());
  EXPECT_FALSE(deaf.has_trigger_enter() || deaf.has_trigger_stay() || deaf.has_trigger_exit());
  EXPECT_TRUE(unknown.has_trigger_enter() && unknown.has_trigger_stay() && unknown.has_trigger_exit());
  frames(1);
  b.transform().set_position({0, 1, 0});
  frames(2);
  b.transform().set_position({3, 1, 0});
  frames(1);
  // The ball's TriggerLog hears all three; LeavesOnly's own hooks are silent but its base's exit is heard.
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone enter ball", "ball enter zone", "zone stay ball", "ball stay zone",
                                                   "zone exit ball", "ball exit zone", "ball exit zone"));
}

TEST_F(Triggers, AMovingTriggerMeetsMovingBodiesButNotStaticOnes) {
  auto& sensor = ball("sensor", 0);
  sensor.set_trigger(true);
  box("wall", {-1, 0, -1}, {1, 2, 1});
  ball("other", 0.2f);
  frames(1);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("sensor enter other", "other enter sensor"));
}

TEST_F(Triggers, AColliderSwitchedBackOnInsideEntersAgain) {
  the_zone();
  auto& b = ball("ball", 0);
  frames(1);
  b.set_enabled(false);
  frames(1);
  take_journal();
  b.set_enabled(true);
  frames(1);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone enter ball", "ball enter zone"));
}

struct Ending {
  const char* name;
  std::function<void(platform::Scene&, platform::Collider& zone, platform::Collider& ball)> end;
  std::vector<std::string> heard;  // at once; nothing follows
};

class TriggerEndings : public Triggers, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEndings, APairEndsAtOnceWhenEitherSideGoes) {
  auto& z = the_zone();
  auto& b = ball("ball", 0);
  frames(1);
  take_journal();
  GetParam().end(scene(), z, b);
  EXPECT_THAT(take_journal(), ::testing::UnorderedElementsAreArray(GetParam().heard));
  frames(3);
  EXPECT_THAT(take_journal(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TriggerEndings,
    ::testing::Values(
        Ending{"ball_switched_off", [](auto&, auto&, auto& b) { b.set_enabled(false); },
               {"zone exit ball", "ball exit zone"}},
        Ending{"zone_switched_off", [](auto&, auto& z, auto&) { z.set_enabled(false); },
               {"zone exit ball", "ball exit zone"}},
        // Behaviours of an object that goes inactive hear nothing.
        Ending{"ball_deactivated", [](auto&, auto&, auto& b) { b.object().set_active(false); }, {"zone exit ball"}},
        Ending{"ball_destroyed", [](auto& s, auto&, auto& b) { s.destroy(b.object()); }, {"zone exit ball"}},
        Ending{"zone_destroyed", [](auto& s, auto& z, auto&) { s.destroy(z.object()); }, {"ball exit zone"}},
        Ending{"zone_parent_deactivated",
               [](auto& s, auto& z, auto&) {
                 auto& parent = s.create("parent");
                 z.object().set_parent(&parent);
                 parent.set_active(false);
               },
               {"ball exit zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

/// Takes whatever enters: destroys the other object at once.
class Grabber : public platform::Behaviour {
 public:
  void on_trigger_enter(platform::Collider& other) override {
    TriggerLog::journal().push_back("grab " + other.object().name());
    destroy(other.object());
  }
};

/// Goes away when something leaves it, and switches off a neighbour on the way.
class OneShot : public platform::Behaviour {
 public:
  platform::Collider* neighbour = nullptr;
  void on_trigger_exit(platform::Collider& other) override {
    TriggerLog::journal().push_back("one-shot saw " + other.object().name() + " leave");
    if (neighbour) neighbour->set_enabled(false);
    destroy(object());
  }
};

TEST_F(Triggers, CallbacksMayDestroyEitherSide) {
  the_zone().object().add<Grabber>();
  ball("a", 0);
  ball("b", 0.5f);
  frames(1);
  const auto j = take_journal();
  // Each ball is grabbed, then leaves; the zone stays usable for the next step.
  EXPECT_THAT(j, ::testing::Contains("grab a"));
  EXPECT_THAT(j, ::testing::Contains("grab b"));
  EXPECT_THAT(j, ::testing::Contains("zone exit a"));
  EXPECT_THAT(j, ::testing::Contains("zone exit b"));
  EXPECT_THAT(j, ::testing::Not(::testing::Contains(::testing::HasSubstr("stay"))));
  frames(2);
  EXPECT_THAT(take_journal(), IsEmpty());
}

TEST_F(Triggers, ACallbackThatEndsOtherPairsMidStepKeepsEveryPairBalanced) {
  auto& shot = zone("shot", {-1, 0, -1}, {1, 2, 1});
  auto& other = zone("other", {-1, 0, -1}, {1, 2, 1});
  auto& one_shot = shot.object().add<OneShot>();
  one_shot.neighbour = &other;
  auto& b = ball("ball", 0);
  frames(2);
  take_journal();
  b.transform().set_position({5, 1, 0});
  frames(1);  // both pairs end in the same step; the first leave switches the other trigger off
  const auto j = take_journal();
  EXPECT_THAT(j, ::testing::Contains("one-shot saw ball leave"));
  EXPECT_EQ(std::count(j.begin(), j.end(), "other exit ball"), 1);
  b.transform().set_position({0, 1, 0});
  frames(2);
  EXPECT_THAT(take_journal(), IsEmpty()) << "both triggers are gone";
}

TEST_F(Triggers, ACharacterDoesNotMeetTheTriggerOnItsOwnObject) {
  auto& cc = character("player", {0, 0, 0});
  auto& own = cc.object().add<platform::SphereCollider>();
  own.set_trigger(true);
  cc.object().add<TriggerLog>();
  frames(2);
  EXPECT_THAT(take_journal(), IsEmpty());
}

}  // namespace physics_test

namespace physics_test {

// Overlaps are kept from step to step and tested again only where something changed,
// so every change but the visitor's own moves must still be heard.
struct Change {
  const char* name;
  std::function<void(platform::BoxCollider& zone, platform::SphereCollider& ball)> before, change;
  bool inside_before;  // the pair overlaps before the change
  bool inside_after;
};

class TriggerChanges : public Triggers, public ::testing::WithParamInterface<Change> {};

TEST_P(TriggerChanges, APairBeginsOrEndsWhenAnythingButTheVisitorChanges) {
  auto& z = the_zone();
  auto& b = ball("ball", 0);
  GetParam().before(z, b);
  frames(3);
  take_journal();
  GetParam().change(z, b);
  frames(2);
  const bool before = GetParam().inside_before, after = GetParam().inside_after;
  std::vector<std::string> heard;
  if (before && !after) heard = {"zone exit ball", "ball exit zone"};
  if (!before && after) heard = {"zone enter ball", "ball enter zone", "zone stay ball", "ball stay zone"};
  if (before && after) heard = {"zone stay ball", "ball stay zone", "zone stay ball", "ball stay zone"};
  EXPECT_THAT(take_journal(), ::testing::UnorderedElementsAreArray(heard));
}

void as_is(platform::BoxCollider&, platform::SphereCollider&) {}

INSTANTIATE_TEST_SUITE_P(
    StillVisitor, TriggerChanges,
    ::testing::Values(
        Change{"nothing", as_is, as_is, true, true},
        Change{"zone_moved_away", as_is, [](auto& z, auto&) { z.transform().set_position({4, 1, 0}); }, true, false},
        Change{"zone_moved_onto_it", [](auto&, auto& b) { b.transform().set_position({4, 1, 0}); },
               [](auto& z, auto&) { z.transform().set_position({4, 1, 0}); }, false, true},
        Change{"long_zone_turned_off_it",
               [](auto& z, auto& b) {
                 z.set_size({4, 2, 0.5f});
                 b.transform().set_position({1.6f, 1, 0});
               },
               [](auto& z, auto&) { z.transform().set_rotation(platform::quat_from_euler({0, 90, 0})); }, true,
               false},
        Change{"zone_shrunk_off_it", [](auto&, auto& b) { b.transform().set_position({0.8f, 1, 0}); },
               [](auto& z, auto&) { z.set_size({0.4f, 2, 0.4f}); }, true, false},
        Change{"zone_made_solid", as_is, [](auto& z, auto&) { z.set_trigger(false); }, true, false},
        Change{"solid_made_zone", [](auto& z, auto&) { z.set_trigger(false); },
               [](auto& z, auto&) { z.set_trigger(true); }, false, true},
        Change{"visitor_made_kinematic", [](auto&, auto& b) { b.set_kinematic(false); },
               [](auto&, auto& b) { b.set_kinematic(true); }, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace physics_test

namespace physics_test {

// Triggers are told pair by pair in this order, so it must not follow the colliders' addresses, which differ
// from run to run: a seeded game played differently now and then. Here the later collider has the lower address.
TEST(TriggerOrder, PairsFollowTheOrderTheirCollidersWereMadeNotTheirAddresses) {
  std::optional<platform::BoxCollider> slots[3];
  slots[2].emplace();
  slots[1].emplace();
  slots[0].emplace();
  platform::Collider *first = &*slots[2], *second = &*slots[1], *third = &*slots[0];
  ASSERT_LT(static_cast<void*>(third), static_cast<void*>(first));
  EXPECT_EQ(platform::ordered_pair(third, first), platform::ColliderPair(first, third));
  EXPECT_EQ(platform::ordered_pair(first, third), platform::ColliderPair(first, third));
  std::vector<platform::ColliderPair> pairs{{second, third}, {first, third}, {first, second}};
  std::sort(pairs.begin(), pairs.end(), platform::made_before);
  EXPECT_THAT(pairs, ElementsAre(platform::ColliderPair(first, second), platform::ColliderPair(first, third),
                                 platform::ColliderPair(second, third)));
}

}  // namespace physics_test

namespace physics_test {

// Bullet's contact test says "touching" of a capsule and a box some way apart; only pairs whose boxes come
// within the world's contact threshold (0.02) are asked about, as the world's broadphase once chose them,
// however far the tree's room round a body that moved reaches. Both sides move in turn.
TEST_F(Triggers, ABodyBesideAZoneMeetsItOnlyOnceTheirBoxesComeWithinTheContactThreshold) {
  auto& zone = the_zone();  // x from -1 to 1
  auto& walker = character("walker", {-4, 0, 0});
  walker.object().add<TriggerLog>();
  frames(1);
  walker.object().transform().set_position({-1 - 0.4f - 0.3f, 0, 0});  // its radius is 0.4
  frames(1);
  for (float gap : {0.1f, 0.05f, 0.03f}) {
    zone.transform().set_position({-0.3f + gap, 1, 0});  // the zone comes to the walker
    frames(1);
    EXPECT_THAT(take_journal(), IsEmpty()) << "boxes " << gap << " apart";
  }
  zone.transform().set_position({-0.3f + 0.01f, 1, 0});
  frames(1);
  EXPECT_THAT(take_journal(), UnorderedElementsAre("zone enter walker", "walker enter zone"));
}

}  // namespace physics_test
