#include "platform/device/link_opener.h"

#include <SDL.h>

namespace platform {

// SDL reports no failure it can see (xdg-open runs apart); the game has nothing to do about one anyway.
void SdlLinkOpener::launch(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace platform
