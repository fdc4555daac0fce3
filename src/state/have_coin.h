#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
}

namespace game {

/// The coin label: shows the coin balance on its object's text every frame.
class HaveCoin : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<HaveCoin>& c);
  void start() override;
  void update() override;

 private:
  platform::Text* label = nullptr;
};

}  // namespace game
