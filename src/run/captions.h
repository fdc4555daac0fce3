#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Image;
class RectTransform;
class Text;
struct PlayingSound;
}  // namespace platform

namespace game {

/// Captions for the sounds that matter, when the player asks for them: an enemy's voice
/// and from which side, footsteps on another floor, a door breaking, a bomb set, the
/// explosion and the heart once an enemy is near. One short line each, on the caption label of its own object,
/// over its own dark band (an Image on the same object), which grows with the lines and hides with none.
class Captions : public platform::Behaviour {
 public:
  static void declare(platform::ClassBuilder<Captions>& c);
  void start() override;
  /// Names what is heard this frame, nearest first; nothing while captions are off.
  void late_update() override;

  /// The captions for these sounds heard from a listener at `ear` facing `facing` (a rotation), in the game's language.
  static std::vector<std::string> lines_for(const std::vector<platform::PlayingSound>& sounds, platform::Vec3 ear,
                                            platform::Quat facing);

 private:
  platform::Text* txt = nullptr;
  platform::Image* band = nullptr;
  platform::RectTransform* box = nullptr;
};

}  // namespace game
