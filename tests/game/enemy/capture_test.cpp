/*
 * Plays out what happens when the player touches an enemy: the enemies stop, the view turns to the
 * catcher, the phone buzzes and, 0.8 s of game time later, the scene changes to the game over. The
 * player is teleported into an enemy, one frame registers the touch, and the remaining frames are
 * counted at 30 a second. A wall usually keeps the player unseen before that, so no chase disturbs
 * the setup.
 */
#include "game/enemy/enemy_fixture.h"
#include "options/options.h"
#include "platform/device/vibrator.h"
#include "platform/tween/tween.h"
#include "run/last_run.h"
#include "state/gm.h"

#include <algorithm>

namespace game_test {

class Capture : public EnemyTest {
 public:
  // Frames until the scene changes, at most `limit`.
  int frames_until_game_over(int limit) {
    // Counts from 1, so the result includes the frame that changes the scene; -1 means the limit
    // ran out first.
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (scene().name() == "scene_gameover") return i;
    }
    return -1;
  }
  static void expect_near(platform::Vec3 a, platform::Vec3 b) {
    EXPECT_LT(glm::distance(a, b), 1e-3f) << a.x << " " << a.y << " " << a.z;
  }
};

TEST_F(Capture, TheViewFollowsThePlayersBodyOrTheEnemyItIsToldToLookThrough) {
  ground();
  make_player({1, 0, 2});
  hud({0, 1.6f, 0.1f});
  platform::Object& first = enemy({10, 0, 0}, 90);
  enemy({-10, 0, 0});
  frames(1);
  player->transform().set_euler_angles({10, 30, 0});
  frames(1);
  // Player position (1, 0, 2) plus the hud offset (0, 1.6, 0.1). The offset is not turned with the
  // body, although the player now has a yaw of 30; only the view direction follows.
  expect_near(camera_object->transform().position(), {1, 1.6f, 2.1f});
  EXPECT_LT(glm::distance(camera_object->transform().forward(), player->transform().forward()), 1e-4f);
  main_camera->enemyNum(0);
  frames(1);
  expect_near(camera_object->transform().position(), first.transform().position() + platform::Vec3(0, 1.8f, 0));
  EXPECT_LT(glm::distance(camera_object->transform().forward(), first.transform().forward()), 1e-4f);
  // With two enemies the valid indices are 0 and 1. Either side of that range gives the view back
  // to the player.
  for (int outside : {2, -1}) {
    main_camera->enemyNum(outside);
    frames(1);
    expect_near(camera_object->transform().position(), player->transform().position() + platform::Vec3(0, 1.6f, 0.1f));
  }
}

TEST_F(Capture, ATouchStopsEveryEnemyFacesTheCatcherAndEndsTheRunLater) {
  ground();
  make_player({0, 0, -6});
  hud();
  box("wall", {-20, 0, -3}, {20, 3, -2.8f});  // the player stays unseen until the touch
  platform::Object& catcher = enemy({0, 0, 0}, 90);  // faces +x
  platform::Object& far = enemy({0, 0, 20});
  scene().nav().bake();
  frames(1);
  // Both must be moving first, or the zero speeds checked after the touch would prove nothing.
  wake(catcher);
  wake(far);
  int tween_steps = 0;
  platform::TweenSpec settings;
  // Far longer than the test, so if this tween stops, the end of the run stopped it and not its
  // own time.
  settings.time = 100;
  settings.on_update = [&](float) { ++tween_steps; };
  scene().tweens().value(*banner, 0, 1, settings);
  move_player({0.5f, 0, 0.3f});
  frames(1);
  EXPECT_TRUE(catcher.get<platform::Animator>()->get_bool("attack"));
  EXPECT_FALSE(far.get<platform::Animator>()->get_bool("attack"));
  EXPECT_EQ(agent(catcher).speed(), 0);
  EXPECT_EQ(agent(far).speed(), 0);
  EXPECT_TRUE(light(catcher, "point_light").enabled());
  EXPECT_FALSE(light(far, "point_light").enabled());
  // The view stands 0.9 in front of the catcher's face and looks straight at it, with the controls hidden.
  const platform::Transform& t = catcher.transform();
  // The face offset is in the enemy's own space, so it is turned by the enemy's rotation before it
  // is added to the position.
  const platform::Vec3 face = t.position() + t.rotation() * catcher.get<game::Enemy>()->face;
  expect_near(camera_object->transform().position(), face + t.forward() * 0.9f);
  EXPECT_LT(glm::distance(camera_object->transform().forward(), -t.forward()), 1e-4f);
  EXPECT_EQ(canvas->alpha, 0);
  const platform::Vec3 frozen = camera_object->transform().position();
  // The player leaves the catcher, yet the view must stay: from the touch on it no longer follows
  // the body.
  move_player({5, 0, 5});
  frames(3);
  expect_near(camera_object->transform().position(), frozen);
  // 0.8 s from the touch: 24 frames, of which three have run since.
  const int before = tween_steps;
  game::LastRun::begin();
  // Set after the touch, so finding 42 in LastRun shows that the time is taken when the run ends,
  // not when the enemy catches the player.
  game::GM::game_time = 42;
  EXPECT_EQ(frames_until_game_over(30), 21);
  EXPECT_EQ(game::LastRun::way, game::LastRun::Way::Captured);
  EXPECT_EQ(game::LastRun::game_time, 42);
  // The scene changes in the 21st frame, but the tween steps only in the 20 before it.
  EXPECT_EQ(tween_steps, before + 20) << "every tween stops in the frame that ends the run";
}

TEST_F(Capture, ASecondTouchDuringTheWaitMovesTheViewButTheFirstStillEndsTheRun) {
  ground();
  make_player({0, 0, -6});
  hud();
  box("wall", {-20, 0, -3}, {20, 3, -2.8f});
  platform::Object& first = enemy({0, 0, 0}, 90);
  // Yaw 270 faces -x, towards the first enemy, so the two expected views differ in both place and
  // direction.
  platform::Object& second = enemy({6, 0, 0}, 270);
  frames(1);
  move_player({0.5f, 0, 0.3f});
  frames(1);
  frames(9);
  move_player({5.5f, 0, 0.3f});
  frames(1);
  EXPECT_TRUE(second.get<platform::Animator>()->get_bool("attack"));
  EXPECT_TRUE(light(second, "point_light").enabled());
  EXPECT_TRUE(light(first, "point_light").enabled());
  const platform::Transform& t = second.transform();
  expect_near(camera_object->transform().position(), t.position() + t.rotation() * second.get<game::Enemy>()->face + t.forward() * 0.9f);
  // Nine frames and the one of the second touch have passed, leaving 24 - 10 = 14. A restarted
  // wait would give 24.
  EXPECT_EQ(frames_until_game_over(30), 14);  // 24 frames after the first touch
}

TEST_F(Capture, ThePhoneBuzzesAtEverySightingAndOnceAtACaptureUnlessVibrationIsOff) {
  for (bool vibration : {true, false}) {
    SCOPED_TRACE(vibration ? "on" : "off");
    engine().open_scene("scene_escape");
    game::Options::vibration = vibration;
    // The request list outlives the scene, so the second pass must skip what the first one left in
    // it.
    const std::size_t before = engine().vibrator().requests().size();
    ground();
    make_player({0, 0, -6});
    hud();
    box("wall", {-20, 0, -3}, {20, 3, -2.8f});
    enemy({0, 0, 0}, 90);
    enemy({6, 0, 0}, 270);
    frames(1);
    EXPECT_EQ(engine().vibrator().requests().size(), before) << "nobody sees the player behind the wall";
    move_player({0.5f, 0, 0.3f});
    frames(1);
    frames(9);
    move_player({5.5f, 0, 0.3f});
    frames(1);
    const std::vector<int> asked(engine().vibrator().requests().begin() + long(before),
                                 engine().vibrator().requests().end());
    if (!vibration) {
      EXPECT_TRUE(asked.empty());
      continue;
    }
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 400), 1) << "one long buzz for the capture, not one per touch";
    EXPECT_GE(std::count(asked.begin(), asked.end(), 120), 1) << "a short one for each enemy that spots the player";
  }
  // Options are static too; without this, vibration would stay off for later tests in the same
  // process.
  game::Options::reset();
}

TEST_F(Capture, StoppedTimeHoldsTheGameOverBack) {
  ground();
  make_player({0, 0, 3});
  hud();
  enemy({0, 0, 0});
  frames(1);
  move_player({0, 0, 0.5f});
  frames(5);
  engine().time().time_scale = 0;
  // 60 frames are well over the 24 of the wait, so it must be counting scaled time, not frames.
  // Once the scale is back at 1, the rest of the wait runs out within 30 frames.
  EXPECT_EQ(frames_until_game_over(60), -1);
  engine().time().time_scale = 1;
  EXPECT_GT(frames_until_game_over(30), 0);
}

}  // namespace game_test
