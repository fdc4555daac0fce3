/*
 * Has SDL trap Android's back button, then reads it as an "escape" key press.
 */
#include "platform/device/back_key.h"

#include <SDL.h>

#include "platform/input/input.h"

namespace platform {

SdlBackKey::SdlBackKey() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

bool SdlBackKey::pressed(const Input& input) const { return input.get_key_down("escape"); }

}  // namespace platform
