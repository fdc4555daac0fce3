// The shipped mansion loads headless for every level and mode and lays the
// run out from its markers: what stays, what goes, the enemies and the counters.
#include <string>

#include "mansion_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/widgets.h"
#include "run/make_survivor.h"

namespace mansion_test {

struct Layout {
  int level;
  const char* mode;
  std::size_t enemies;
  std::size_t skills;
  std::size_t items;
  std::size_t survivors;
  std::size_t bomb_points;
  const char* shown_counter;  // the one counter the mode keeps on screen
  const char* counter_text;
};

class MansionScene : public MansionTest, public ::testing::WithParamInterface<Layout> {
 protected:
  std::size_t alive(const char* tag) { return engine_->scene().find_all_with_tag(tag).size(); }
};

TEST_P(MansionScene, KeepsAndDestroysMarkersByTheLevelTable) {
  const Layout& l = GetParam();
  platform::Scene& s = run(l.level, l.mode);
  EXPECT_EQ(s.name(), "scene_mansion");
  EXPECT_EQ(alive("Enemy"), l.enemies);
  EXPECT_EQ(alive("Skill"), l.skills);
  EXPECT_EQ(alive("Item"), l.items);
  EXPECT_EQ(alive("BombPoint"), l.bomb_points);
  std::size_t survivors = 0;
  for (auto& o : s.objects()) survivors += o->find_child("man") != nullptr && !o->destroyed();
  EXPECT_EQ(survivors, l.survivors);
  // Only the mode's own counter stays on screen.
  for (const char* counter : {"ui_item", "ui_survivor", "ui_bomb"})
    EXPECT_EQ(s.find(counter) != nullptr, std::string(counter) == l.shown_counter) << counter;
  platform::Object* shown = s.find(l.shown_counter);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->get<platform::Text>()->text(), l.counter_text);
  EXPECT_EQ(s.find("ui_limit") != nullptr, std::string(l.mode) == "bomb");
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndModes, MansionScene,
    ::testing::Values(Layout{1, "collect", 1, 10, 30, 0, 0, "ui_item", "0 / 10"},
                      Layout{2, "collect", 1, 15, 40, 0, 0, "ui_item", "0 / 20"},
                      Layout{3, "help", 2, 20, 0, 4, 0, "ui_survivor", "0 / 4"},
                      Layout{4, "daylight", 2, 25, 70, 0, 0, "ui_item", "0 / 20"},
                      Layout{5, "bomb", 3, 30, 0, 0, 7, "ui_bomb", "5"},
                      Layout{6, "help", 2, 20, 0, 3, 0, "ui_survivor", "0 / 3"},
                      Layout{6, "bomb", 2, 20, 0, 0, 7, "ui_bomb", "5"}),
    [](const auto& info) { return info.param.mode + std::string("_level_") + std::to_string(info.param.level); });

TEST_F(MansionScene, HoldsMoreMarkersThanAnyRunNeeds) {
  // Level 4 in daylight keeps all 70 items; spawn points are enabled, never destroyed.
  platform::Scene& s = run(4, "daylight");
  std::size_t items = 0, survivor_points = 0, enemy_points = 0, route_points = 0, upstairs_routes = 0;
  for (auto& o : s.objects()) {
    const std::string& n = o->name();
    items += n.rfind("item_", 0) == 0;
    survivor_points += n.rfind("survivor_point_", 0) == 0;
    enemy_points += n.rfind("enemy_point_", 0) == 0;
    if (o->tag() == "RoutePoint") ++route_points, upstairs_routes += o->transform().position().y > 2.5f;
  }
  EXPECT_EQ(items, 70u);
  EXPECT_GE(survivor_points, 5u);
  EXPECT_GE(enemy_points, 3u);
  EXPECT_GT(upstairs_routes, 5u);
  EXPECT_GT(route_points - upstairs_routes, 5u);
}

// The enemies are placed by the floor plan's markers, not named in the scene file; their voices must still be
// made with the scene's other sounds, or the first frame of every run makes one on the spot.
TEST_F(MansionScene, OpensWithTheVoicesOfEveryEnemyItsMarkersMayPlace) {
  game::GM::reset();
  engine_->open_scene("scene_mansion");
  for (const char* voice : {"voice_zombie", "voice_knight", "voice_lumika"})
    EXPECT_TRUE(engine_->audio().ready(voice)) << voice;
}

}  // namespace mansion_test

namespace mansion_test {

// The camera and the skill button each gather the enemies when they start; one
// index names one enemy in both, so a use must show each enemy's own eye in turn.
TEST_F(MansionScene, AVisionjackUseRidesOnEachEnemyInTheOrderBothListsShare) {
  run(3, "collect");
  const auto enemies = engine_->scene().find_all_with_tag("Enemy");
  ASSERT_EQ(enemies.size(), 2u);
  platform::Object* camera = engine_->scene().find("Main Camera");
  platform::Object* button = engine_->scene().find("bt_skill");
  ASSERT_TRUE(camera && button);
  button->get<platform::Button>()->click();
  for (std::size_t k = 0; k < enemies.size(); ++k) {
    for (int i = 0; i < 30; ++i) engine_->step(1.0f / 30);  // one second into enemy k's turn
    const platform::Vec3 eye = enemies[k]->transform().position() + platform::Vec3(0, 1.8f, 0);
    const platform::Vec3 at = camera->transform().position();
    EXPECT_NEAR(glm::distance(at, eye), 0, 1e-3f) << "enemy " << k;
    for (int i = 0; i < 30; ++i) engine_->step(1.0f / 30);
  }
}

}  // namespace mansion_test

namespace mansion_test {

// On every phone shape, with the notch the long ones report, each control of the run's
// screen lies inside the safe area, and the captions' box inside it too, over no control.
TEST_F(MansionScene, TheControlsAndTheCaptionsStayInTheSafeAreaAndApartOnEveryPhoneShape) {
  struct Shape {
    const char* name;
    platform::Vec2 screen;
    platform::ScreenInsets insets;
  };
  platform::Scene& s = run(2, "collect");
  for (const Shape& shape : {Shape{"16:9", {1280, 720}, {}}, Shape{"19.5:9", {2340, 1080}, {88, 0, 0, 21}},
                             Shape{"20:9", {1600, 720}, {72, 0, 0, 0}}, Shape{"4:3", {1024, 768}, {}}}) {
    SCOPED_TRACE(shape.name);
    const platform::UiRect safe{{shape.insets.left, shape.insets.bottom},
                                shape.screen - platform::Vec2(shape.insets.right, shape.insets.top)};
    const auto inside = [&](const platform::UiRect& r) {
      return r.min.x >= safe.min.x - 0.5f && r.min.y >= safe.min.y - 0.5f && r.max.x <= safe.max.x + 0.5f &&
             r.max.y <= safe.max.y + 0.5f;
    };
    const auto apart = [](const platform::UiRect& a, const platform::UiRect& b) {
      return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    const auto nodes = platform::CanvasLayout::build(s, shape.screen, shape.insets);
    const platform::UiNode* captions = nullptr;
    std::vector<std::pair<std::string, platform::UiRect>> controls;  // as drawn
    for (const platform::UiNode& n : nodes) {
      if (n.object->name() == "caption_text") captions = &n;
      if (n.object->get<platform::Button>()) controls.emplace_back(n.object->name(), n.rect);
      // The stick takes touches over the whole left half; at rest its ring stands in the middle of it.
      if (const auto* stick = n.object->get<platform::VirtualJoystick>()) {
        const float r = stick->radius * n.canvas_scale;
        controls.emplace_back(n.object->name(), platform::UiRect{n.rect.center() - r, n.rect.center() + r});
        EXPECT_TRUE(inside(n.rect));
      }
    }
    ASSERT_NE(captions, nullptr);
    ASSERT_GE(controls.size(), 4u) << "the stick, the skill, the map and the menu";
    EXPECT_TRUE(inside(captions->rect));
    for (const auto& [name, rect] : controls) {
      EXPECT_TRUE(inside(rect)) << name;
      EXPECT_TRUE(apart(rect, captions->rect)) << name;
    }
  }
}

}  // namespace mansion_test
