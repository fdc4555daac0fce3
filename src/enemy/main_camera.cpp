#include "enemy/main_camera.h"

#include "enemy/enemy.h"
#include "enemy/enemy_controller.h"
#include "options/options.h"
#include "platform/core/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets.h"
#include "run/component_of.h"
#include "run/game_controller.h"
#include "run/last_run.h"

namespace game {

namespace {
constexpr float kFaceHeight = 1.7f;
constexpr float kFaceDistance = 0.9f;
constexpr float kGameOverDelay = 0.8f;
// The capture is felt as one long buzz.
constexpr int kCaptureBuzzMs = 400;
}  // namespace

// Starts after the spawners, which create the enemies in their own start.
void MainCamera::declare(platform::ClassBuilder<MainCamera>& c) { c.order(20); }

void MainCamera::start() {
  player = find_with_tag("Player");
  enemys = find_all_with_tag("Enemy");
  gc = component_of<GameController>(find("game_controller"));
  hud = component_of<platform::CanvasGroup>(find("Canvas"));
  if (player) offset_player = transform().position() - player->transform().position();
  offset_enemy = platform::Vec3(0, kEnemyEyeHeight, 0);
}

void MainCamera::late_update() {
  if (catch_player) {
    // Nothing stands between the player and the face, whatever else shows the controls again.
    if (hud) hud->alpha = 0;
    return;
  }
  platform::Object* body = enemy_num >= 0 && enemy_num < static_cast<int>(enemys.size()) ? enemys[enemy_num] : nullptr;
  if (body) {
    transform().set_position(body->transform().position() + offset_enemy);
    transform().set_rotation(body->transform().rotation());
  } else if (player) {
    transform().set_position(player->transform().position() + offset_player);
    transform().set_rotation(player->transform().rotation());
  }
}

// A second capture during the wait moves the view again; the first sequence still ends the run.
// Once the player is out through the exit, no enemy can catch them.
void MainCamera::lookEnemy(platform::Object& target) {
  if (gc && !gc->claimEnd(RunEnd::GameOver)) return;
  if (!catch_player) Options::vibrate(engine().vibrator(), kCaptureBuzzMs);
  catch_player = true;
  for (platform::Object* e : enemys)
    if (auto* agent = e->get<platform::NavAgent>()) agent->set_speed(0);
  // Frames the catcher's face in the middle of the picture, from just beyond its reach.
  const platform::Transform& t = target.transform();
  const Enemy* enemy = target.get<Enemy>();
  const platform::Vec3 face = t.position() + t.rotation() * (enemy ? enemy->face : platform::Vec3(0, kFaceHeight, 0));
  transform().set_position(face + t.forward() * kFaceDistance);
  transform().look_at(face);
  if (auto* e = target.get<Enemy>()) e->onAttackLight();
  start_coroutine(gameOver());
}

platform::Task MainCamera::gameOver() {
  co_await platform::wait_seconds(kGameOverDelay);
  scene().tweens().stop_all();
  LastRun::record(LastRun::Way::Captured);
  engine().load_scene("scene_gameover");
}

}  // namespace game
