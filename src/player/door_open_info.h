#pragma once
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Animator;
class AudioSource;
class NavDoorway;
}  // namespace platform

namespace game {

/// A door leaf: opens to the side of the zone the player stands in, closes on the next tap, breaks under a chasing enemy.
class DoorOpenInfo : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<DoorOpenInfo>& c);
  void start() override;
  /// A chasing enemy's touch breaks the door.
  void on_trigger_enter(platform::Collider& other) override;

  /// Whether the player stands in one of the door's zones.
  void Near(bool value) { near = value; }
  /// The side of the zone the player last stood in: "left" or "right".
  void DoorLeftRight(const std::string& side) { door_left_right = side; }
  /// The tap on the leaf: opens or closes the door when the player stands in a zone.
  void onClickDoor();

  platform::AudioClipRef se_open;   ///< Sound of opening.
  platform::AudioClipRef se_close;  ///< Sound of closing.
  platform::AudioClipRef se_break;  ///< Sound of breaking, played where the door stood.

 private:
  bool near = false;
  std::string door_left_right;
  std::string now_open;
  platform::Animator* anim = nullptr;
  platform::AudioSource* audio_source = nullptr;
  platform::NavDoorway* doorway = nullptr;  // the group's, which tells the walkers whether the door is closed
};

}  // namespace game
