#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Animator;
class AudioSource;
class Light;
class NavAgent;
}  // namespace platform

namespace game {

class BtSkill;
class EnemyController;
class MainCamera;

/// An enemy's body: its run speed and wait, its voice by floor, its lights and the capture at its touch.
class Enemy : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<Enemy>& c);
  /// Takes the run speed, then stands still until the enemies wake.
  void start() override;
  /// The voice rule.
  void update() override;
  /// The player's touch: the attack pose and the capture view.
  void on_trigger_enter(platform::Collider& other) override;

  /// The walking speed for this run, to which the enemy wakes.
  float MySpeed() const { return my_speed; }
  /// Sets the navigation agent's speed.
  void changeSpeed(int num);
  /// Unmutes the voice where it has got to.
  void onVoice();
  /// Mutes the voice; it keeps playing silently.
  void offVoice();
  /// Switches on the light shown while the player looks through this enemy's eyes.
  void onLookAroundLight();
  /// Switches the look-around light off.
  void offLookAroundLight();
  /// Switches on the attack light; nothing switches it off.
  void onAttackLight();

  /// Where its face is in the attack pose, in its own space: the capture view looks at it.
  platform::Vec3 face{0, 1.7f, 0};

 private:
  void checkPlayerDistance();

  platform::Object* player = nullptr;
  EnemyController* ec = nullptr;
  platform::Light* spot_light = nullptr;
  platform::Light* point_light = nullptr;
  platform::Animator* anim = nullptr;
  MainCamera* cam = nullptr;
  platform::NavAgent* nav_mesh = nullptr;
  platform::AudioSource* audio_source = nullptr;
  BtSkill* bt_skill = nullptr;
  float my_speed = 0;
};

}  // namespace game
