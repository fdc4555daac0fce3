#pragma once
// The game's sounds, made in code from their names (docs/sounds.md describes each).
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

/// Names of every clip made in code, the slowest to make first.
const std::vector<std::string>& generated_clip_names();
/// Makes the named clip, the same samples every time; null when no clip has that name.
AudioClipRef generate_clip(const std::string& name);

}  // namespace platform
