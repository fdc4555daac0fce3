#include "player/bt_skill.h"

#include "enemy/enemy.h"
#include "enemy/main_camera.h"
#include "enemy/wake_enemies.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "player/player.h"
#include "player/ui_skill.h"
#include "run/component_of.h"

namespace game {

namespace {
constexpr float kUseNearClip = 0.3f;  // the enemy's own head stays out of its view
constexpr float kNearClip = 0.1f;
}  // namespace

// Starts after the spawners, in step with the camera, so both lists hold every enemy in the same order.
void BtSkill::declare(platform::ClassBuilder<BtSkill>& c) { c.order(20).op("onClick", &BtSkill::onClick); }

void BtSkill::start() {
  cam = find("Main Camera");
  cam_script = component_of<MainCamera>(cam);
  cam_camera = component_of<platform::Camera>(cam);
  canvas = component_of<platform::CanvasGroup>(find("Canvas"));
  ui_skill = component_of<UiSkill>(find("ui_skill"));
  player = component_of<Player>(find_with_tag("Player"));
  enemys = find_all_with_tag("Enemy");
  audio_source = object().get<platform::AudioSource>();
}

// A run paused during a use (the app went away) shows its controls, so that the menu can be seen and closed.
void BtSkill::update() {
  if (use_skill && canvas) canvas->alpha = time().time_scale > 0 ? 0 : 1;
}

void BtSkill::onClick() {
  if (!firstUse) {
    firstUse = true;
    wake_enemies(find_all_with_tag("Enemy"));
    if (auto* area = find("enemy_start_area")) destroy(*area);
  }
  if (!player || player->SkillNum() < 1 || use_skill) return;
  use_skill = true;
  if (canvas) canvas->alpha = 0;
  player->SkillNum(-1);
  if (ui_skill) ui_skill->displayNum();
  if (audio_source) audio_source->play();
  if (cam_camera) cam_camera->set_near_clip(kUseNearClip);
  start_coroutine(useSkill());
}

// Every enemy in list order, then back to the player's view; the next use starts again at the first.
platform::Task BtSkill::useSkill() {
  while (now_enemy < static_cast<int>(enemys.size())) {
    Enemy* e = enemys[now_enemy]->get<Enemy>();
    if (cam_script) cam_script->enemyNum(now_enemy);
    if (e) {
      e->onLookAroundLight();
      e->onVoice();
    }
    co_await platform::wait_seconds(time_skill);
    if (e) {
      e->offVoice();
      e->offLookAroundLight();
    }
    ++now_enemy;
  }
  now_enemy = 0;
  offSkill();
}

void BtSkill::offSkill() {
  if (cam_camera) cam_camera->set_near_clip(kNearClip);
  if (audio_source) audio_source->stop();
  if (cam_script) cam_script->enemyNum(-1);
  if (canvas) canvas->alpha = 1;
  use_skill = false;
}

}  // namespace game
