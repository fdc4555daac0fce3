#pragma once
// Small mansion pieces built in code around the real enemy, door and skill
// templates: a player with a body, the banner, the camera, the skill button
// and its counter, route points, floors and walls.
#include <filesystem>
#include <memory>
#include <string>

#include "enemy/enemy.h"
#include "enemy/enemy_controller.h"
#include "enemy/main_camera.h"
#include "enemy/route_point.h"
#include "game/run/game_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/widgets.h"
#include "player/bt_skill.h"
#include "player/player.h"
#include "player/ui_skill.h"
#include "run/message.h"
#include "state/gm.h"

namespace game_test {

class EnemyTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    game::GM::reset();
    game::GM::lang = "en";
    game::GM::game_level = 2;
    game::GM::game_mode = "collect";
    game::GM::game_enemy = "zombie";
    engine().random().seed(7);  // the same route points in every run
    for (auto& f : std::filesystem::directory_iterator(std::filesystem::path(NOCTARA_SOURCE_DIR) / "scenes/templates"))
      std::filesystem::copy_file(f.path(), dir_ / "templates" / f.path().filename());
  }

  /// A solid box between two corners (floors, walls).
  platform::Object& box(const std::string& name, platform::Vec3 lo, platform::Vec3 hi) {
    platform::Object& o = object(name, "", (lo + hi) * 0.5f);
    o.add<platform::BoxCollider>().set_size(hi - lo);
    return o;
  }
  /// An open floor, 60 by 60, its top at y 0.
  platform::Object& ground() { return box("ground", {-30, -0.2f, -30}, {30, 0, 30}); }

  /// A source with a clip a second long, so that playing it shows.
  platform::AudioSource& sound(platform::Object& o) {
    auto& s = o.add<platform::AudioSource>();
    s.set_clip(platform::make_clip("", 22050, std::vector<float>(22050, 0.0f)));
    return s;
  }

  /// The player's body: a character controller and its three sounds (breathing first).
  platform::Object& make_player(platform::Vec3 at) {
    platform::Object& p = object("player", "Player", at);
    auto& cc = p.add<platform::CharacterController>();
    cc.set_center({0, 1, 0});
    for (int i = 0; i < 3; ++i) sound(p);
    p.get_all<platform::AudioSource>()[0]->set_loop(true);  // the breathing
    body = &add<game::Player>(p);
    player = &p;
    return p;
  }
  /// The banner, the camera, the canvas, the counter and the skill button of the mansion.
  void hud(platform::Vec3 camera_offset = {0, 1.6f, 0}) {
    banner = &object("message");
    banner->add<platform::Text>();
    banner->add<platform::CanvasGroup>().alpha = 0;
    add<game::Message>(*banner);
    camera_object = &object("Main Camera", "MainCamera",
                            (player ? player->transform().position() : platform::Vec3(0)) + camera_offset);
    camera = &camera_object->add<platform::Camera>();
    main_camera = &add<game::MainCamera>(*camera_object);
    canvas = &object("Canvas").add<platform::CanvasGroup>();
    platform::Object& counter = object("ui_skill");
    counter_text = &counter.add<platform::Text>();
    add<game::UiSkill>(counter);
    platform::Object& button = object("bt_skill");
    skill_sound = &sound(button);
    bt_skill = &add<game::BtSkill>(button);
  }

  /// An enemy from its template ("zombie", "knight", "lumika"), facing along yaw degrees.
  platform::Object& enemy(platform::Vec3 at, float yaw = 0, const std::string& kind = "zombie") {
    return scene().instantiate(engine().templates().get(kind), at, platform::quat_from_euler({0, yaw, 0}));
  }
  /// A route point with a small trigger on layer 9.
  platform::Object& route_point(platform::Vec3 at) {
    platform::Object& o = object("route_point", "RoutePoint", at);
    o.set_layer(9);
    auto& box = o.add<platform::BoxCollider>();
    box.set_trigger(true);
    box.set_size({0.6f, 2, 0.6f});
    box.set_center({0, 1, 0});
    add<game::RoutePoint>(o);
    return o;
  }
  /// Wakes one enemy as the start area or the skill would.
  void wake(platform::Object& e) { agent(e).set_speed(e.get<game::Enemy>()->MySpeed()); }

  static game::EnemyController& ec(platform::Object& e) { return *e.get<game::EnemyController>(); }
  static platform::NavAgent& agent(platform::Object& e) { return *e.get<platform::NavAgent>(); }
  static platform::AudioSource& voice(platform::Object& e) { return *e.get<platform::AudioSource>(); }
  static platform::Light& light(platform::Object& e, const char* child) {
    return *e.find_child(child)->get<platform::Light>();
  }
  static float flat_distance(platform::Vec3 a, platform::Vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
  bool breathing() const { return player->get_all<platform::AudioSource>()[0]->is_playing(); }
  std::string banner_text() const { return banner->get<platform::Text>()->text(); }
  /// Puts the player somewhere at once, as a teleport.
  void move_player(platform::Vec3 to) { player->transform().set_position(to); }

  platform::Object* player = nullptr;
  game::Player* body = nullptr;
  platform::Object* banner = nullptr;
  platform::Object* camera_object = nullptr;
  platform::Camera* camera = nullptr;
  game::MainCamera* main_camera = nullptr;
  platform::CanvasGroup* canvas = nullptr;
  platform::Text* counter_text = nullptr;
  platform::AudioSource* skill_sound = nullptr;
  game::BtSkill* bt_skill = nullptr;
};

}  // namespace game_test
