#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// The label over a bomb place: always faces the camera.
class BombText : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<BombText>& c);
  void start() override;
  void update() override;

 private:
  platform::Object* cam = nullptr;
};

}  // namespace game
