/*
 * Follows a use of the skill from the button press to the end: the camera jumps to each enemy in
 * turn while the controls are hidden, then returns to the player. The tests build a small scene,
 * press the button through onClick, step frames and compare the camera, canvas, lights, voices and
 * use counter. They also cover what cuts across a use, namely a pause, a second press and a
 * capture, and the two side tasks of waking the enemies and gaining uses from pick-ups.
 */
#include "enemy/enemy_start_area.h"
#include "game/enemy/enemy_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "player/get_skill.h"

namespace game_test {

class Skill : public EnemyTest {
 public:
  /// A player on the ground floor, the mansion's controls, and enemies in a row on the upper floor's height.
  std::vector<platform::Object*> build(int enemies, platform::Vec3 player_at = {0, 0, 0}) {
    ground();
    make_player(player_at);
    hud();
    box("wall", {-30, 0, 3}, {30, 10, 3.2f});  // the enemies never see the player
    std::vector<platform::Object*> out;
    for (int i = 0; i < enemies; ++i) out.push_back(&enemy({-6.0f + 6 * i, 2.5f, 8}));
    frames(1);
    return out;
  }
  // The camera's position shows whose view is on: 1.8 above an enemy's origin during a use, 1.6
  // above the player's otherwise.
  platform::Vec3 view() const { return camera_object->transform().position(); }
  static platform::Vec3 eye(platform::Object& e) { return e.transform().position() + platform::Vec3(0, 1.8f, 0); }
  // The state outside a use. A use changes all of these together, so a check of one alone could
  // miss a part that was not put back.
  void expect_idle() {
    EXPECT_FALSE(bt_skill->UseSkill());
    EXPECT_EQ(canvas->alpha, 1);
    EXPECT_FLOAT_EQ(camera->near_clip(), 0.1f);
    EXPECT_FALSE(skill_sound->is_playing());
    EXPECT_LT(glm::distance(view(), player->transform().position() + platform::Vec3(0, 1.6f, 0)), 1e-3f);
  }
};

TEST_F(Skill, AUseShowsEachEnemyForTwoSecondsInListOrderThenReturnsToThePlayer) {
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    engine().open_scene("scene_escape");
    game::GM::game_level = 6;  // ten uses
    const auto enemies = build(count);
    EXPECT_EQ(counter_text->text(), "10");
    // The second round shows that the first left nothing behind: the counter goes from 10 to 9,
    // then to 8, and the enemies appear in the same order.
    for (int use = 0; use < 2; ++use) {
      bt_skill->onClick();
      EXPECT_EQ(counter_text->text(), std::to_string(9 - use));
      EXPECT_TRUE(bt_skill->UseSkill());
      EXPECT_EQ(canvas->alpha, 0);
      EXPECT_FLOAT_EQ(camera->near_clip(), 0.3f);
      EXPECT_TRUE(skill_sound->is_playing());
      for (int k = 0; k < count; ++k) {
        // The first view needs one frame after the press. Later enemies need none, because the 58
        // + 2 = 60 frames spent on the one before already end on the next one's first frame.
        frames(k == 0 ? 1 : 0);
        // Looks twice at each enemy, on the first frame of its view and 29 frames later, to show
        // that the view holds and does not just flash by.
        for (int f = 0; f < 58; f += 29) {
          SCOPED_TRACE("enemy " + std::to_string(k) + " frame " + std::to_string(f));
          EXPECT_LT(glm::distance(view(), eye(*enemies[k])), 1e-3f);
          for (int j = 0; j < count; ++j) {
            EXPECT_EQ(light(*enemies[j], "spot_light").enabled(), j == k);
            EXPECT_EQ(voice(*enemies[j]).mute(), j != k) << "only the enemy shown is heard, on its other floor";
          }
          frames(29);
        }
        frames(2);
      }
      frames(1);
      expect_idle();
      for (platform::Object* e : enemies) {
        EXPECT_FALSE(light(*e, "spot_light").enabled());
        EXPECT_TRUE(voice(*e).mute()) << "the floor rule again";
      }
    }
  }
}

TEST_F(Skill, AUsePausedByTheAppGoingAwayShowsTheControlsUntilTimeRunsAgain) {
  build(2);
  bt_skill->onClick();
  frames(1);
  ASSERT_EQ(canvas->alpha, 0);
  engine().time().time_scale = 0;  // the menu opened over the use
  frames(1);
  EXPECT_EQ(canvas->alpha, 1);
  engine().time().time_scale = 1;
  frames(1);
  EXPECT_EQ(canvas->alpha, 0);
  EXPECT_TRUE(bt_skill->UseSkill()) << "the pause took nothing from the use";
}

TEST_F(Skill, TheFirstPressWakesTheEnemiesAndRemovesTheStartAreaEvenWithNoUseLeft) {
  const auto enemies = build(2);
  object("enemy_start_area");
  // Takes away the single use that the player starts with, so the press below can wake the enemies
  // but cannot start a use.
  body->SkillNum(-1);
  frames(1);
  EXPECT_EQ(agent(*enemies[0]).speed(), 0);
  bt_skill->onClick();
  EXPECT_EQ(agent(*enemies[0]).speed(), 3);
  EXPECT_EQ(agent(*enemies[1]).speed(), 3);
  frames(1);
  EXPECT_EQ(scene().find("enemy_start_area"), nullptr);
  EXPECT_EQ(body->SkillNum(), 0);
  expect_idle();
  agent(*enemies[0]).set_speed(0);
  bt_skill->onClick();  // later presses leave the speeds alone
  EXPECT_EQ(agent(*enemies[0]).speed(), 0);
}

TEST_F(Skill, AfterTheStartAreaWokeTheEnemiesAPressLeavesTheirSpeeds) {
  const auto enemies = build(1);
  platform::Object& area = object("enemy_start_area");
  area.set_layer(9);
  auto& trigger = area.add<platform::BoxCollider>();
  trigger.set_trigger(true);
  trigger.set_size({4, 3, 4});
  add<game::EnemyStartArea>(area);
  frames(2);
  // The trigger is 4 deep around the origin, where the player stands, so a move to z -5 leaves it,
  // and that wakes the enemies.
  move_player({0, 0, -5});
  frames(2);
  ASSERT_EQ(agent(*enemies[0]).speed(), 3);
  // A speed of 0 makes a second waking visible, since the press would put it back to 3.
  agent(*enemies[0]).set_speed(0);
  bt_skill->onClick();
  EXPECT_EQ(agent(*enemies[0]).speed(), 0);
  EXPECT_TRUE(bt_skill->UseSkill());
}

TEST_F(Skill, ASecondPressDuringAUseNeitherSpendsNorRestarts) {
  game::GM::game_level = 6;
  const auto enemies = build(2);
  bt_skill->onClick();
  // At 2.5 s the second enemy is on view, from 2 s to 4 s. A restart would bring back the first
  // enemy, and the use would not be over 2 s later.
  seconds(2.5f);
  bt_skill->onClick();
  EXPECT_EQ(counter_text->text(), "9");
  frames(1);
  EXPECT_LT(glm::distance(view(), eye(*enemies[1])), 1e-3f);
  seconds(2);
  expect_idle();
}

TEST_F(Skill, WithNoEnemyAUseIsSpentAndTheControlsComeBackAtOnce) {
  build(0);
  bt_skill->onClick();
  EXPECT_EQ(counter_text->text(), "0");
  frames(1);
  expect_idle();
}

TEST_F(Skill, ACaptureDuringAUseShowsTheCaptureViewAndTheUseEndsUnseen) {
  const auto enemies = build(2, {0, 0, 12});
  enemies[1]->transform().set_position({0, 0, 20});
  enemies[0]->transform().set_position({20, 0, 20});
  bt_skill->onClick();
  frames(2);
  move_player({0.5f, 0, 20.3f});  // into the second enemy while the first one's view shows
  frames(1);
  const platform::Transform& t = enemies[1]->transform();
  // The capture view hangs on the enemy: its face offset turned with its rotation, plus 0.9
  // straight ahead, so the camera looks from in front of it.
  const platform::Vec3 capture = t.position() + t.rotation() * enemies[1]->get<game::Enemy>()->face + t.forward() * 0.9f;
  EXPECT_LT(glm::distance(view(), capture), 1e-3f);
  EXPECT_TRUE(bt_skill->UseSkill());
  seconds(0.5f);
  EXPECT_LT(glm::distance(view(), capture), 1e-3f) << "the use goes on unseen";
  EXPECT_TRUE(bt_skill->UseSkill());
  seconds(0.4f);
  EXPECT_EQ(scene().name(), "scene_gameover");
}

TEST_F(Skill, APickUpGivesAUseFromCloseBySaysSoAndThenHides) {
  build(0);
  // The reach is strictly less than 2: at exactly 2.0 the pick-up stays, at 1.9 it is taken. The
  // refusal comes first, so the counter still reads 1 there.
  for (float distance : {2.0f, 1.9f}) {
    SCOPED_TRACE(distance);
    platform::Object& pick = scene().instantiate(engine().templates().get("skill"), {distance, 0, 0}, platform::Quat(1, 0, 0, 0));
    frames(1);
    pick.get<game::GetSkill>()->getSkill();
    const bool taken = distance < 2.0f;
    EXPECT_EQ(counter_text->text(), taken ? "2" : "1");
    EXPECT_EQ(pick.get<platform::AudioSource>()->is_playing(), taken);
    EXPECT_EQ(pick.get<platform::BoxCollider>()->enabled(), !taken);
    EXPECT_EQ(pick.get<platform::MeshRenderer>()->enabled(), !taken);
    EXPECT_EQ(banner_text(), taken ? "Visionjack +1" : "Get closer");
    // A taken pick-up is hidden by its renderer and collider but stays in the scene, as the sound
    // still playing belongs to the same object.
    EXPECT_FALSE(pick.destroyed());
  }
}

}  // namespace game_test
