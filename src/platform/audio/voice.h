#pragma once
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace platform {

/// One clip playing: where it is in the clip and which voice of the sound output carries it.
struct Voice {
  AudioClipRef clip;
  float time = 0;      ///< Seconds into the clip.
  unsigned handle = 0; ///< The output's voice; 0 while it has none.

  /// Moves on by dt seconds; false (and back at 0) once a clip that does not loop has ended.
  bool advance(float dt, bool loop) {
    const float length = clip ? clip->length() : 0;
    time += dt;
    if (time < length) return true;
    if (loop && length > 0) {
      time = std::fmod(time, length);
      return true;
    }
    time = 0;
    return false;
  }
};

}  // namespace platform
