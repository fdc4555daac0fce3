#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

/// The player's body: the skill uses left, the breathing and the sound of an enemy's touch.
class Player : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<Player>& c);
  void start() override;
  void on_trigger_enter(platform::Collider& other) override;

  /// Visionjack uses left.
  int SkillNum() const { return skill_num; }
  /// Adds to the uses left (it does not replace the count): 1 gives one more, -1 takes one.
  void SkillNum(int add) { skill_num += add; }

  /// An enemy began to chase: the breathing starts from its start, unless another chase has it going.
  void onBreath();
  /// An enemy gave up: the breathing stops once no enemy chases.
  void offBreath();

 private:
  int skill_num = 1;
  int chasers = 0;  // enemies chasing now
  platform::AudioSource* audio_source01 = nullptr;
  platform::AudioSource* audio_source03 = nullptr;
};

}  // namespace game
