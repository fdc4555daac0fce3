#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
class Camera;
class CanvasGroup;
}  // namespace platform

namespace game {

class MainCamera;
class Player;
class UiSkill;

/// The visionjack button: one press spends a use and shows every enemy's view in turn, 2 s each.
class BtSkill : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BtSkill>& c);
  void start() override;
  /// Shows the hidden controls while a use is paused.
  void update() override;

  /// The click: the first press wakes the enemies; then a use starts if one is left and none runs.
  void onClick();
  /// True while a use runs.
  bool UseSkill() const { return use_skill; }
  /// Records that the enemies have been woken (the start area sets it).
  void FirstUse(bool value) { firstUse = value; }

 private:
  platform::Task useSkill();
  void offSkill();

  platform::Object* cam = nullptr;
  MainCamera* cam_script = nullptr;
  platform::Camera* cam_camera = nullptr;
  platform::CanvasGroup* canvas = nullptr;
  UiSkill* ui_skill = nullptr;
  Player* player = nullptr;
  std::vector<platform::Object*> enemys;
  int now_enemy = 0;
  bool use_skill = false;
  float time_skill = 2;
  platform::AudioSource* audio_source = nullptr;
  bool firstUse = false;
};

}  // namespace game
