#include <algorithm>

#include <gmock/gmock.h>

#include "engine_fixture.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

using ::testing::ElementsAre;

namespace core_test {

using Lifecycle = EngineTest;

TEST_F(Lifecycle, AwakeRunsAtCreationAndStartBeforeTheFirstUpdate) {
  auto& p = scene().create("a").add<Probe>();
  p.label = "a";
  EXPECT_THAT(Probe::journal(), ElementsAre("probe.awake"));
  Probe::journal().clear();
  frames(2);
  EXPECT_THAT(Probe::journal(), ElementsAre("a.start", "a.update", "a.late", "a.update", "a.late"));
}

TEST_F(Lifecycle, StartsFollowTheExecutionOrderThenCreationOrder) {
  scene().create("x").add<Probe>().label = "first";
  scene().create("y").add<EarlyProbe>().label = "early";
  scene().create("z").add<Probe>().label = "second";
  Probe::journal().clear();
  frames(1);
  EXPECT_THAT(Probe::journal(), ElementsAre("early.start", "first.start", "second.start", "early.update",
                                            "first.update", "second.update", "early.late", "first.late",
                                            "second.late"));
}

// Frames call only the hooks a class has: its own, or a base's other than the empty ones of Behaviour.
class OnlyStarts : public platform::Behaviour {
 public:
  void start() override { Probe::journal().push_back("only.start"); }
};
class LateOnly : public platform::Behaviour {
 public:
  void late_update() override { Probe::journal().push_back("late-only.late"); }
};

TEST_F(Lifecycle, FramesCallTheHooksAClassHasOfItsOwnOrFromABaseAndSkipTheEmptyOnes) {
  auto& only = scene().create("o").add<OnlyStarts>();
  auto& late = scene().create("l").add<LateOnly>();
  auto& early = scene().create("e").add<EarlyProbe>();  // Probe's hooks, none of its own
  early.label = "early";
  const auto& made = dynamic_cast<const platform::Behaviour&>(
      scene().create("p").attach(registry_.find("EarlyProbe")->create(), registry_.find("EarlyProbe")));
  EXPECT_FALSE(only.has_update());
  EXPECT_FALSE(only.has_late_update());
  EXPECT_FALSE(late.has_update());
  EXPECT_TRUE(late.has_late_update());
  EXPECT_TRUE(early.has_update() && early.has_late_update());
  EXPECT_TRUE(made.has_update() && made.has_late_update());
  Probe::journal().clear();
  frames(1);
  // The early probes first, by their class's execution order; then by creation.
  EXPECT_THAT(Probe::journal(), ElementsAre("early.start", "probe.start", "only.start", "early.update", "probe.update",
                                            "early.late", "probe.late", "late-only.late"));
}

TEST_F(Lifecycle, InactiveObjectsAndDisabledBehavioursWaitUntilSwitchedOn) {
  auto& hidden = scene().create("hidden");
  hidden.set_active(false);
  auto& h = hidden.add<Probe>();
  h.label = "h";
  auto& d = scene().create("disabled").add<Probe>();
  d.label = "d";
  d.set_enabled(false);
  frames(1);
  // The disabled one woke (its object is active) but neither started nor updated.
  EXPECT_THAT(Probe::journal(), ElementsAre("probe.awake"));
  Probe::journal().clear();
  hidden.set_active(true);
  d.set_enabled(true);
  frames(1);
  EXPECT_THAT(Probe::journal(), ElementsAre("h.awake", "h.start", "d.start", "h.update", "d.update", "h.late", "d.late"));
}

TEST_F(Lifecycle, LookupsSeeOnlyActiveObjectsInCreationOrder) {
  auto& a = scene().create("thing");
  a.set_tag("Item");
  auto& parent = scene().create("box");
  auto& b = scene().create("thing", &parent);
  b.set_tag("Item");
  auto& c = scene().create("other");
  c.set_tag("Item");
  EXPECT_EQ(scene().find("thing"), &a);
  EXPECT_THAT(scene().find_all_with_tag("Item"), ElementsAre(&a, &b, &c));
  a.set_active(false);
  parent.set_active(false);  // hides its child too
  EXPECT_EQ(scene().find("thing"), nullptr);
  EXPECT_EQ(scene().find_with_tag("Item"), &c);
  EXPECT_THAT(scene().find_all_with_tag("Item"), ElementsAre(&c));
  EXPECT_EQ(scene().find_any("box/thing"), &b);
}

/// Destroys its target when it updates, and records whether it still sees it.
class Destroyer : public platform::Behaviour {
 public:
  platform::Object* target = nullptr;
  bool seen_after = false;
  void update() override {
    destroy(*target);
    seen_after = !scene().objects().empty() && target->destroyed();
  }
};

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameWithTheChildren) {
  auto& victim = scene().create("victim");
  scene().create("child", &victim).add<Probe>().label = "child";
  auto& killer = scene().create("killer").add<Destroyer>();
  killer.target = &victim;
  frames(1);
  EXPECT_TRUE(killer.seen_after);
  EXPECT_EQ(scene().find_any("victim"), nullptr);
  EXPECT_EQ(scene().find_any("child"), nullptr);
  EXPECT_EQ(scene().objects().size(), 1u);
}

/// Asks for a scene change in its update and records what runs after it.
class Leaver : public platform::Behaviour {
 public:
  void update() override { engine().load_scene("next"); }
};

TEST_F(Lifecycle, ASceneChangeReplacesTheSceneAtTheEndOfTheFrame) {
  write("next.json", R"({"objects": [{"name": "arrived", "components": [{"type": "Probe", "label": "new"}]}]})");
  scene().create("leaver").add<Leaver>();
  auto& old = scene().create("old").add<Probe>();
  old.label = "old";
  Probe::journal().clear();
  frames(1);
  EXPECT_EQ(scene().name(), "next");
  // The old scene finished its frame; the new scene's objects woke at the change.
  EXPECT_THAT(Probe::journal(), ElementsAre("old.start", "old.update", "old.late", "new.awake"));
  Probe::journal().clear();
  frames(1);
  EXPECT_THAT(Probe::journal(), ElementsAre("new.start", "new.update", "new.late"));
}

TEST_F(Lifecycle, AKeptObjectSurvivesSceneLoadsWithoutAwakingAgain) {
  write("next.json", R"({"objects": []})");
  auto& keeper = scene().create("keeper");
  scene().create("keeper_child", &keeper);
  auto& p = keeper.add<Probe>();
  p.label = "kept";
  engine().keep_alive(keeper);
  frames(1);
  engine().load_scene("next");
  frames(1);
  engine().load_scene("next");
  frames(1);
  ASSERT_EQ(scene().name(), "next");
  EXPECT_EQ(scene().find("keeper"), &keeper);
  EXPECT_NE(scene().find("keeper_child"), nullptr);
  EXPECT_EQ(std::count(Probe::journal().begin(), Probe::journal().end(), "kept.start"), 1);
  EXPECT_EQ(std::count(Probe::journal().begin(), Probe::journal().end(), "kept.update"), 3);
}

TEST_F(Lifecycle, AKeptObjectThatWasDestroyedIsForgottenAtTheNextLoad) {
  write("next.json", R"({"objects": []})");
  auto& keeper = scene().create("keeper");
  engine().keep_alive(keeper);
  scene().destroy(keeper);
  frames(1);
  engine().load_scene("next");
  frames(1);  // ASan catches a read of the freed object
  EXPECT_EQ(scene().name(), "next");
  EXPECT_TRUE(scene().objects().empty());
}

TEST_F(Lifecycle, ABackgroundLoadReportsProgressThenTakesOver) {
  std::string objects;
  for (int i = 0; i < 200; ++i) objects += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) + R"("})";
  write("big.json", R"({"objects": [)" + objects + "]}");
  auto& load = engine().load_scene_async("big");
  float last = -1;
  int frames_taken = 0;
  while (!load.is_done() && frames_taken < 100) {
    EXPECT_GE(load.progress(), last);
    EXPECT_LE(load.progress(), 0.9f);
    last = load.progress();
    EXPECT_EQ(scene().name(), "");
    frames(1);
    ++frames_taken;
  }
  EXPECT_TRUE(load.is_done());
  // The sounds' frame, five frames of 48 objects (the last also attaches them and starts the navmesh bake) and
  // the bake's three: the same on every machine, however long the bake takes, so seeded games replay.
  EXPECT_EQ(frames_taken, 9);
  EXPECT_EQ(scene().name(), "big");
  EXPECT_EQ(scene().objects().size(), 200u);
}

}  // namespace core_test

namespace core_test {

TEST_F(Lifecycle, TheComponentIndexFollowsComponentsAsTheyComeAndGo) {
  auto& a = scene().create("a");
  auto& pa = a.add<Probe>();
  EXPECT_THAT(scene().all_of<Probe>(), ElementsAre(&pa));
  auto& b = scene().create("b");
  auto& pb = b.add<EarlyProbe>();  // a Probe too
  EXPECT_THAT(scene().all_of<Probe>(), ElementsAre(&pa, &pb));
  EXPECT_THAT(scene().all_of<EarlyProbe>(), ElementsAre(&pb));
  scene().destroy(a);
  frames(1);
  EXPECT_THAT(scene().all_of<Probe>(), ElementsAre(&pb));
}

}  // namespace core_test
