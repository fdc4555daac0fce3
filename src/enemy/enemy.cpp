/*
 * Looks up the enemy's parts once at start, then mutes or unmutes its voice each frame by floor
 * and chase. Start also works out the run speed and keeps it in my_speed while the agent is held
 * at 0, so that MySpeed can still tell the speed to wake to. A part that isn't found stays null,
 * and the step that needs it is skipped.
 */
#include "enemy/enemy.h"

#include <cmath>

#include "enemy/enemy_controller.h"
#include "enemy/main_camera.h"
#include "platform/audio/audio_source.h"
#include "platform/core/field_codecs.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/light.h"
#include "player/bt_skill.h"
#include "run/component_of.h"
#include "state/gm.h"

namespace game {

namespace {
constexpr int kDaylightSpeed = 5;
constexpr float kFloorHeight = 2.0f;

// Speeds by level 1..6: the knight is one slower than the others.
constexpr int kKnightSpeed[] = {1, 2, 2, 3, 3, 4};
constexpr int kOtherSpeed[] = {2, 3, 3, 4, 4, 5};
}  // namespace

void Enemy::declare(platform::ClassBuilder<Enemy>& c) { c.field("face", &Enemy::face); }

void Enemy::start() {
  player = find_with_tag("Player");
  ec = object().get<EnemyController>();
  if (auto* o = object().find_child("spot_light")) spot_light = o->get<platform::Light>();
  if (auto* o = object().find_child("point_light")) point_light = o->get<platform::Light>();
  anim = object().get<platform::Animator>();
  cam = component_of<MainCamera>(find_with_tag("MainCamera"));
  nav_mesh = object().get<platform::NavAgent>();
  audio_source = object().get<platform::AudioSource>();
  bt_skill = component_of<BtSkill>(find("bt_skill"));

  // Level 4 reads index 3: 3 for a knight, 4 for the others. A level outside 1 to 6 leaves the
  // agent's own speed.
  if (GM::game_level >= 1 && GM::game_level <= 6)
    changeSpeed((GM::game_enemy == "knight" ? kKnightSpeed : kOtherSpeed)[GM::game_level - 1]);
  // Comes after the level's speed to replace it, whatever the level or enemy.
  if (GM::game_mode == "daylight") changeSpeed(kDaylightSpeed);
  // Read back before the agent is set to 0 below; after that, MySpeed would return 0.
  if (nav_mesh) my_speed = nav_mesh->speed();
  changeSpeed(0);  // waits for the wake-up
}

void Enemy::update() { checkPlayerDistance(); }

// Heard on the player's floor or while chasing; the skill switches voices itself while it runs.
void Enemy::checkPlayerDistance() {
  // Leaves the mute state alone while the skill is in use, or this would undo its choice each
  // frame.
  if (bt_skill && bt_skill->UseSkill()) return;
  const bool chasing = ec && ec->FindPlayer();
  // A height gap of exactly 2.0 still counts as the same floor; with no player found, the voice
  // stays on.
  const bool other_floor =
      player && std::abs(transform().position().y - player->transform().position().y) > kFloorHeight;
  if (!chasing && other_floor) offVoice();
  else onVoice();
}

void Enemy::on_trigger_enter(platform::Collider& other) {
  if (other.object().tag() != "Player") return;
  if (anim) anim->set_bool("attack", true);
  if (cam) cam->lookEnemy(object());
}

void Enemy::changeSpeed(int num) {
  if (nav_mesh) nav_mesh->set_speed(static_cast<float>(num));
}

void Enemy::onVoice() {
  if (audio_source) audio_source->set_mute(false);
}

void Enemy::offVoice() {
  if (audio_source) audio_source->set_mute(true);
}

void Enemy::onLookAroundLight() {
  if (spot_light) spot_light->set_enabled(true);
}

void Enemy::offLookAroundLight() {
  if (spot_light) spot_light->set_enabled(false);
}

void Enemy::onAttackLight() {
  if (point_light) point_light->set_enabled(true);
}

}  // namespace game
