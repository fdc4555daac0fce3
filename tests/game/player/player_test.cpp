/*
 * Drives a player object through scripted keys, axes and touches and measures what its body,
 * sounds and light do. A test calls build, fills keys, vertical or drags, and steps frames; feed
 * hands these to the input at every frame until they are cleared. Walking is measured as distance
 * over one second, and looking as the body's Euler angles. Tests with several cases destroy the
 * body and step a frame before they build the next one.
 */
#include <cmath>
#include <memory>

#include "game/run/game_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/render/light.h"
#include "platform/ui/widgets.h"
#include "options/options.h"
#include "player/player.h"
#include "player/player_controller.h"
#include "player/player_light.h"
#include "player/ui_skill.h"
#include "state/gm.h"

namespace game_test {

class PlayerTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    game::GM::reset();
    game::GM::game_level = 2;
    engine().add_input_source([this](platform::Input& in) { feed(in); });
  }

  /// The player object: controller, three sounds (breathing, footsteps, contact) and the two behaviours.
  void build(platform::Vec3 euler = {0, 0, 0}) {
    body = &object("player", "Player");
    body->transform().set_euler_angles(euler);
    body->add<platform::CharacterController>();
    // The order of adding gives the index that source() uses: 0 breathing, 1 footsteps, 2 contact.
    // The clips are silent and 4 s long (22050 * 4 samples), so one does not run out during a
    // second of walking.
    for (int i = 0; i < 3; ++i) {
      auto& s = body->add<platform::AudioSource>();
      s.set_clip(platform::make_clip("", 22050, std::vector<float>(22050 * 4, 0.0f)));
    }
    player = &add<game::Player>(*body);
    add<game::PlayerController>(*body);
    frames(1);
  }
  // Needs build() first, and an index from 0 to 2.
  platform::AudioSource& source(int i) { return *body->get_all<platform::AudioSource>()[i]; }
  platform::Vec3 position() { return body->transform().position(); }
  /// Horizontal speed over one second of frames.
  float speed_over_a_second() {
    // Height is left out because the body falls while it walks. Over exactly one second the
    // distance equals the speed.
    const platform::Vec3 from = position();
    seconds(1);
    const platform::Vec3 to = position();
    return std::hypot(to.x - from.x, to.z - from.z);
  }

  // What the input source feeds every frame.
  std::vector<std::string> keys;
  float vertical = 0;
  struct Drag {
    platform::Vec2 at, delta;  // where the finger is after this frame's movement
  };
  std::vector<Drag> drags;
  int next_id = 1;
  void feed(platform::Input& in) {
    for (const char* k : {"w", "a", "s", "d"}) {
      const bool want = std::find(keys.begin(), keys.end(), k) != keys.end();
      // Sends a key only when its state changes, so a held key is one long press and not a new one
      // each frame.
      if (want && !in.get_key(k)) in.key_down(k);
      if (!want && in.get_key(k)) in.key_up(k);
    }
    in.set_axis("Vertical", "script", vertical);
    // Each frame's drags are fresh fingers; last frame's are lifted where they stood.
    const std::vector<platform::Touch> lifted = in.touches();
    // Goes through a copy, since lifting a finger may change the input's own list.
    for (const platform::Touch& t : lifted) in.touch_up(t.id, t.position);
    for (const Drag& d : drags) {
      // The finger lands where the movement began and moves to its end within the same frame, so
      // that the frame sees the whole delta. Ids are not reused, which keeps a new finger from
      // being taken for an old one.
      in.touch_down(next_id, d.at - d.delta);
      in.touch_move(next_id++, d.at);
    }
  }

  platform::Object* body = nullptr;
  game::Player* player = nullptr;
};

TEST_F(PlayerTest, KeysAndAxesAddUpToTheWalkingSpeed) {
  struct Case {
    std::vector<std::string> keys;
    float vertical;
    platform::Vec3 direction;  // expected heading on the ground
    float speed;
  };
  // Opposite keys do not cancel: A wins over D and W over S. Diagonals are not normalised, so W
  // with D gives 4.2 * 1.414, about 5.9. W and a full axis add up to 4.2 + 4.2 = 8.4.
  const Case cases[] = {
      {{"a", "d"}, 0, {-1, 0, 0}, 4.2f},
      {{"w", "s"}, 0, {0, 0, 1}, 4.2f},
      {{"s"}, 0, {0, 0, -1}, 4.2f},
      {{"w", "d"}, 0, {1, 0, 1}, 4.2f * std::sqrt(2.0f)},
      {{"w"}, 1, {0, 0, 1}, 8.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.front() + std::to_string(c.keys.size()));
    build();
    keys = c.keys;
    vertical = c.vertical;
    frames(1);
    const platform::Vec3 from = position();
    EXPECT_NEAR(speed_over_a_second(), c.speed, 0.05f);
    const platform::Vec3 moved = position() - from;
    // A cosine above 0.999 allows a heading error of about 2.5 degrees.
    EXPECT_GT(glm::dot(glm::normalize(platform::Vec3(moved.x, 0, moved.z)), glm::normalize(c.direction)), 0.999f);
    keys.clear();
    vertical = 0;
    scene().destroy(*body);
    frames(1);
  }
}

TEST_F(PlayerTest, WalkingForwardWhileTiltedSixtyDegreesHalvesTheSpeed) {
  // 300 is 60 degrees the other way. The heading loses its vertical part and is not stretched back
  // to full length, so the speed is 4.2 * cos 60 = 2.1.
  for (float tilt : {60.0f, 300.0f}) {
    SCOPED_TRACE(tilt);
    build({tilt, 0, 0});
    keys = {"w"};
    frames(1);
    EXPECT_NEAR(speed_over_a_second(), 2.1f, 0.05f);
    keys.clear();
    scene().destroy(*body);
    frames(1);
  }
}

TEST_F(PlayerTest, FootstepsFollowTheAskedForMotionAndAreNeverRestartedMidStep) {
  build();
  EXPECT_FALSE(source(1).is_playing());
  keys = {"w"};
  frames(1);
  ASSERT_TRUE(source(1).is_playing());
  seconds(1);
  // Restarting the sound at every frame would hold its time near 0.
  EXPECT_GT(source(1).time(), 0.9f);  // still the first play, not restarted every frame
  keys.clear();
  frames(1);
  EXPECT_FALSE(source(1).is_playing());
  EXPECT_EQ(source(1).time(), 0);
}

TEST_F(PlayerTest, WithNoInputTheBodyFallsAtThirtyUnitsASecond) {
  build();
  const float y = position().y;
  frames(3);
  // The fall has a constant speed and does not accelerate: three frames of 1/30 s at 30 units a
  // second make 3 units.
  EXPECT_NEAR(position().y, y - 30 * 3.0f / 30, 1e-3f);
}

TEST_F(PlayerTest, TheTiltStopsAtSixtyDownAndSixtyUp) {
  struct Case {
    float tilt;
    float drag_y;  // pixels a frame; up raises the view
    float expected;
  };
  // One frame of a drag of d pixels changes the tilt by -d * 0.7 * 7 / 30 degrees.
  const float per_pixel = 0.7f * 7 / 30;
  // Angles run from 0 to 360, so looking up is 360 less the tilt. 55 + 15 = 70 stops at 60, and
  // 305 - 15 = 290 stops at 300. 359 is one degree up and must stay, though it is a larger number
  // than 60.
  const Case cases[] = {
      {55, -15 / per_pixel, 60}, {305, 15 / per_pixel, 300}, {359, 0, 359}, {5, 0, 5}, {10, -20 / per_pixel, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tilt);
    build({c.tilt, 0, 0});
    drags = {{{900, 300}, {0, c.drag_y}}};
    frames(1);
    drags.clear();
    EXPECT_NEAR(body->transform().euler_angles().x, c.expected, 0.01f);
    scene().destroy(*body);
    frames(1);
  }
}

TEST_F(PlayerTest, OnlyTouchesOnTheRightHalfTurnAndTheLastOneDecides) {
  build({0, 90, 0});
  const float per_pixel = 0.7f * 7 / 30;
  drags = {{{200, 300}, {30 / per_pixel, 0}}};  // left half
  frames(1);
  EXPECT_NEAR(body->transform().euler_angles().y, 90, 0.01f);
  // The screen is 1136 wide, so 568 is its middle, which does not yet count as the right half.
  drags = {{{568, 300}, {30 / per_pixel, 0}}};  // exactly on the middle line
  frames(1);
  EXPECT_NEAR(body->transform().euler_angles().y, 90, 0.01f);
  // The second finger on the right replaces the first: 90 - 10 = 80, where adding them would give
  // 110. The left one comes last in the list and is still ignored.
  drags = {{{700, 300}, {30 / per_pixel, 0}}, {{900, 300}, {-10 / per_pixel, 0}}, {{100, 300}, {50 / per_pixel, 0}}};
  frames(1);
  EXPECT_NEAR(body->transform().euler_angles().y, 80, 0.01f);
}

TEST_F(PlayerTest, ADragTurnsByTheSameAngleAtAnyFrameRateOnAnyScreenAndFollowsTheLookOptions) {
  struct Case {
    const char* what;
    platform::Vec2 screen;
    int fps;
    float sensitivity;
    bool invert;
    float turn, tilt;  // expected, degrees
  };
  // A drag of 60 canvas units to the right and 20 up turns 60 * 0.7 * 7 / 30 = 9.8 degrees
  // and raises the view by 20 * 0.7 * 7 / 30 at the defaults, as the look always did at 30 fps.
  const float turn = 9.8f, raise = 20 * 0.7f * 7 / 30;
  // raise is about 3.27 degrees, so the view goes from 0 to about 356.73. Inverted at half
  // sensitivity it goes down by half of that, to about 1.63.
  const Case cases[] = {
      {"30 fps", {1136, 640}, 30, 1, false, turn, 360 - raise},
      {"60 fps", {1136, 640}, 60, 1, false, turn, 360 - raise},
      {"a screen twice as dense", {2272, 1280}, 30, 1, false, turn, 360 - raise},
      {"a 19.5:9 phone at 60 fps", {2340, 1080}, 60, 1, false, turn, 360 - raise},
      {"twice as sensitive", {1136, 640}, 30, 2, false, 2 * turn, 360 - 2 * raise},
      {"inverted", {1136, 640}, 60, 0.5f, true, turn / 2, raise / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Options::look_sensitivity = c.sensitivity;
    game::Options::invert_look = c.invert;
    engine().input().set_screen_size(c.screen);
    build({0, 0, 0});
    // The smaller ratio decides: 2340 x 1080 gives 2.06 and 1.6875, so 60 units are 101.25 pixels
    // there.
    const float pixels_per_unit = std::min(c.screen.x / 1136, c.screen.y / 640);
    // 2 steps at 30 fps and 4 at 60, each with its share of the drag, so the total is the same at
    // both rates.
    const int steps = c.fps / 15;  // the drag lasts 1/15 s
    for (int i = 0; i < steps; ++i) {
      drags = {{{c.screen.x * 0.8f, c.screen.y * 0.5f}, platform::Vec2(60, 20) * pixels_per_unit / float(steps)}};
      frames(1, 1.0f / float(c.fps));
    }
    drags.clear();
    // One more frame without a finger: the turn must not carry on after the drag.
    frames(1, 1.0f / float(c.fps));
    EXPECT_NEAR(body->transform().euler_angles().y, c.turn, 0.01f);
    EXPECT_NEAR(body->transform().euler_angles().x, c.tilt, 0.01f);
    scene().destroy(*body);
    frames(1);
  }
  // The options are static and would otherwise reach the tests that follow.
  game::Options::reset();
  engine().input().set_screen_size({1136, 640});
}

TEST_F(PlayerTest, NothingMovesOrTurnsWhileTimeIsStopped) {
  build();
  const platform::Vec3 before = position();
  // Stopped only after build has run its frame, so the player has already started.
  engine().time().time_scale = 0;
  keys = {"w"};
  drags = {{{900, 300}, {100, 100}}};
  frames(5);
  EXPECT_EQ(position(), before);
  EXPECT_NEAR(body->transform().euler_angles().y, 0, 1e-4f);
}

TEST_F(PlayerTest, TheSkillCountAddsOnAssignmentAndStartsAtTenOnTheHellLevel) {
  build();
  auto& counter_object = object("ui_skill");
  auto& text = counter_object.add<platform::Text>();
  auto& counter = add<game::UiSkill>(counter_object);
  frames(1);
  EXPECT_EQ(text.text(), "1");
  // With an argument SkillNum adds to the count, and without one it reads it: 1 - 1 = 0.
  player->SkillNum(-1);
  EXPECT_EQ(player->SkillNum(), 0);
  // The text is brought up to date by this call.
  counter.displayNum();
  EXPECT_EQ(text.text(), "0");
  player->SkillNum(1);
  EXPECT_EQ(player->SkillNum(), 1);

  // Set before the player is built, because the count of 10 is given at its start.
  game::GM::game_level = 6;
  engine().open_scene("scene_escape");
  // On the hell level the counter must see the count after the player's start, whatever the creation order.
  auto& hell_counter_object = object("ui_skill");
  auto& hell_text = hell_counter_object.add<platform::Text>();
  add<game::UiSkill>(hell_counter_object);
  // The frame inside build starts both objects, with the counter created first.
  build();
  EXPECT_EQ(player->SkillNum(), 10);
  EXPECT_EQ(hell_text.text(), "10");
}

TEST_F(PlayerTest, AnEnemysTouchPlaysTheContactSoundAndBreathingFollowsTheChase) {
  build();
  platform::Object& other = object("door", "Untagged");
  auto& door_collider = other.add<platform::BoxCollider>();
  // Called directly, with no physics contact needed. The tag of the collider's object decides
  // whether the sound plays.
  player->on_trigger_enter(door_collider);
  EXPECT_FALSE(source(2).is_playing());
  platform::Object& enemy = object("zombie", "Enemy");
  auto& enemy_collider = enemy.add<platform::BoxCollider>();
  player->on_trigger_enter(enemy_collider);
  EXPECT_TRUE(source(2).is_playing());
  player->onBreath();
  EXPECT_TRUE(source(0).is_playing());
  player->offBreath();
  EXPECT_FALSE(source(0).is_playing());
}

TEST_F(PlayerTest, TheBreathingLastsWhileAnyEnemyStillChases) {
  build();
  player->onBreath();  // two enemies find the player
  player->onBreath();
  player->offBreath();  // one gives up
  EXPECT_TRUE(source(0).is_playing());
  player->offBreath();
  EXPECT_FALSE(source(0).is_playing());
  // The count goes 2, 1, 0 and stays at 0 here, so the next onBreath makes it 1. Had it gone to
  // -1, that chase would be silent.
  player->offBreath();  // a give-up too many is not a debt the next chase pays
  player->onBreath();
  EXPECT_TRUE(source(0).is_playing());
}

TEST_F(PlayerTest, ThePlayersLightIsOnAndShinesFromTheEyesWhereTheBodyLooks) {
  build({0, 0, 0});
  object("Main Camera", "MainCamera", position() + platform::Vec3(0, 1.6f, 0));  // the eyes
  platform::Object& lamp = scene().create("flashlight", body);
  lamp.transform().set_local_position({0.15f, 1.45f, 0.1f});  // where the scene hangs it
  auto& light = lamp.add<platform::Light>();
  // Switched off so that the check below shows PlayerLight turning it on.
  light.set_enabled(false);
  add<game::PlayerLight>(lamp);
  frames(1);
  EXPECT_TRUE(light.enabled());
  for (platform::Vec3 look : {platform::Vec3(0, 0, 0), platform::Vec3(50, 120, 0), platform::Vec3(300, 200, 0)}) {
    SCOPED_TRACE(look.x);
    body->transform().set_euler_angles(look);
    frames(1);
    // Taken anew for each look, since nothing holds the body up and it falls a unit in each frame.
    const platform::Vec3 eye = position() + platform::Vec3(0, 1.6f, 0);
    // Held by the eyes whatever the tilt (a tilted body swings what hangs from its feet),
    EXPECT_LT(glm::distance(lamp.transform().position(), eye), 0.15f);
    // and shining along the view, dipped by a few degrees.
    const float off = glm::degrees(std::acos(glm::dot(lamp.transform().forward(), body->transform().forward())));
    // The angle between the light's direction and the view. The lower limit fails a light that
    // simply copies the body's rotation.
    EXPECT_GT(off, 2);
    EXPECT_LT(off, 10);
  }
}

}  // namespace game_test
