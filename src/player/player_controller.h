#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class AudioSource;
class CharacterController;
}  // namespace platform

namespace game {

/// First-person walking by keys and virtual axes, and looking by drags on the right half of the screen.
class PlayerController : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<PlayerController>& c);
  void start() override;
  /// Moves, then looks: a frame's move uses the facing left by the previous frame.
  void update() override;

  /// The movement step of one frame.
  void PlayerMove();
  /// The look step of one frame.
  void PlayerRotation();
  /// Starts the footsteps unless they are already under way.
  void onWalk();
  /// Stops and rewinds the footsteps.
  void offWalk();

 private:
  platform::AudioSource* audio_source02 = nullptr;
  platform::CharacterController* controller = nullptr;
  float walkSpeed = 4.2f;
  float gravity = 30;  // a constant falling speed, not an acceleration
  platform::Vec3 velocity{0};
  float RotSpeed = 7;
  float RotTouchSpeed = 0.7f;
  float LimitRotX = 60;
};

}  // namespace game
