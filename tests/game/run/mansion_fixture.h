#pragma once
// A mansion scene built in code: markers of every kind, the counters, the
// banner, the controller, a player and an exit.
#include <memory>
#include <string>

#include "game/run/game_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/ui/widgets.h"
#include "run/game_controller.h"
#include "run/make_enemy.h"
#include "run/make_survivor.h"
#include "run/message.h"
#include "run/ui_bomb.h"
#include "run/ui_item.h"
#include "run/ui_survivor.h"
#include "state/gm.h"

namespace game_test {

/// How many markers of each kind the scene holds.
struct Markers {
  int enemy_points = 3;
  int skills = 40;
  int items = 80;
  int survivor_points = 6;
  int bomb_points = 7;
};

class MansionTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    game::GM::reset();
    game::GM::lang = "en";
    game::GM::game_enemy = "zombie";
    for (const char* kind : {"zombie", "knight", "lumika"})
      engine().templates().add(kind, {{"name", kind}, {"tag", "Enemy"}});
    engine().templates().add("survivor", {{"name", "survivor"}});
  }

  /// A source with a clip, so that playing it shows.
  platform::AudioSource& sound(platform::Object& o) {
    auto& s = o.add<platform::AudioSource>();
    s.set_clip(platform::make_clip("", 22050, std::vector<float>(22050, 0.0f)));
    return s;
  }

  /// Lays out the scene for a level and mode, then runs the first frame.
  void build(int level, const std::string& mode, Markers m = {}) {
    game::GM::game_level = level;
    game::GM::game_mode = mode;
    object("ui_limit").add<platform::Text>();
    object("Directional Light").add<platform::Light>().set_enabled(false);
    for (int i = 0; i < m.enemy_points; ++i) {
      auto& spawner = add<game::MakeEnemy>(object("enemy_point", "EnemyPoint"));
      spawner.enemy_zombie = &engine().templates().get("zombie");
      spawner.enemy_knight = &engine().templates().get("knight");
      spawner.enemy_lumika = &engine().templates().get("lumika");
      spawner.set_enabled(false);
    }
    for (int i = 0; i < m.skills; ++i) object("skill", "Skill");
    for (int i = 0; i < m.items; ++i) object("item", "Item");
    for (int i = 0; i < m.survivor_points; ++i) {
      auto& spawner = add<game::MakeSurvivor>(object("survivor_point", "SurvivorPoint"));
      spawner.survivor = &engine().templates().get("survivor");
      spawner.set_enabled(false);
    }
    for (int i = 0; i < m.bomb_points; ++i) object("bomb_point", "BombPoint");
    player = &object("player", "Player");
    banner = &object("message");
    banner->add<platform::Text>();
    banner->add<platform::CanvasGroup>().alpha = 0;
    add<game::Message>(*banner);
    counter<game::UiItem>("ui_item", "img_item");
    counter<game::UiSurvivor>("ui_survivor", "img_survivor");
    counter<game::UiBomb>("ui_bomb", "img_bomb");
    platform::Object& gc_object = object("game_controller");
    sound(gc_object);
    gc = &add<game::GameController>(gc_object);  // lays the run out now, as the scene's creation does
  }

  template <class Counter>
  void counter(const std::string& name, const std::string& icon) {
    object(icon);
    platform::Object& o = object(name);
    o.add<platform::Text>();
    add<Counter>(o);
  }

  /// Runs the clock in steps of a quarter second, which add up without rounding.
  void run_for(float s) {
    for (int i = 0; i < static_cast<int>(s * 4); ++i) engine().step(0.25f);
  }

  std::string label(const std::string& name) { return scene().find_any(name)->get<platform::Text>()->text(); }
  std::string banner_text() { return banner->get<platform::Text>()->text(); }
  std::size_t count(const std::string& tag) { return scene().find_all_with_tag(tag).size(); }
  std::size_t count_named(const std::string& name) {
    std::size_t n = 0;
    for (auto& o : scene().objects()) n += o->name() == name && !o->destroyed();
    return n;
  }
  template <class T>
  T& the(const std::string& name) {
    return *scene().find_any(name)->get<T>();
  }

  game::GameController* gc = nullptr;
  platform::Object* player = nullptr;
  platform::Object* banner = nullptr;
};

}  // namespace game_test
