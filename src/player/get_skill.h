#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
}

namespace game {

class UiSkill;

/// A skill pick-up: a tap from close by gives one more visionjack use.
class GetSkill : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GetSkill>& c);
  void start() override;
  /// The tap: one use more, the pick-up sound, and the pick-up can no longer be seen or touched.
  void getSkill();

 private:
  platform::Object* player = nullptr;
  UiSkill* ui_skill = nullptr;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
