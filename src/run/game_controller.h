#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"
#include "run/last_run.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform

namespace game {

/// How a run is ending, once something has begun to end it.
enum class RunEnd { None, Escape, GameOver };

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

  /// Claims the end of the run for an escape or a game over (capture, explosion). The first
  /// claim wins: false when the run is already ending the other way, and the caller then does nothing.
  bool claimEnd(RunEnd how);
  /// How the run is ending; None while it goes on.
  RunEnd ending() const { return ending_; }

  /// Shuffles a list in place (Fisher-Yates from the end) and returns it.
  std::vector<platform::Object*>& shaffle(std::vector<platform::Object*>& target);

 private:
  void destroy_from(const std::vector<platform::Object*>& list, std::size_t keep);
  void countTime();
  /// Ends the run in the explosion: the bomb limit (Exploded) or the 60 minutes (TimeUp).
  platform::Task explosion(LastRun::Way way);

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
  RunEnd ending_ = RunEnd::None;
};

}  // namespace game
