#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace game {

/// Lays a mansion run out for the chosen level and mode, then runs the run clock.
class GameController : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<GameController>& c);
  /// The run's layout: spawners, pick-ups, targets, bomb limit, daylight.
  void awake() override;
  /// Takes the explosion sound.
  void start() override;
  /// Runs the clock.
  void update() override;

  /// Items needed to escape.
  int MaxItem() const { return max_item; }
  /// Survivors needed to escape.
  int MaxSurvivor() const { return max_survivor; }
  /// Bombs to plant.
  int MaxBomb() const { return max_bomb; }

  /// Shuffles a list in place (Fisher-Yates from the end) and returns it.
  std::vector<platform::Object*>& shaffle(std::vector<platform::Object*>& target);

 private:
  void destroy_from(const std::vector<platform::Object*>& list, std::size_t keep);
  void countTime();
  platform::Task explosion();

  platform::Text* ui_limit = nullptr;
  int limit_max = 0;
  int limit_count = 0;
  int minute = 0;
  float second = 0;
  float old_second = 0;
  int max_item = 99;
  int max_bomb = 5;
  int max_survivor = 99;
  platform::AudioSource* audio_source = nullptr;
};

}  // namespace game
