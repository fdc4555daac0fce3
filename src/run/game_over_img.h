#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

/// One enemy kind's picture on the game-over screen: only the run's kind stays shown.
class GameOverImg : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GameOverImg>& c);
  /// Hides the picture of any other kind.
  void start() override;

  /// The enemy kind this picture shows.
  std::string img_name;
};

}  // namespace game
