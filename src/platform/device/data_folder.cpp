#include "platform/device/data_folder.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> DesktopDataFolder::path() const {
  // An empty or relative XDG_DATA_HOME is to be ignored (SDL's own lookup would make "/noctara" of an empty one).
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/noctara";
  // A store in whatever folder the game was started from would be lost: better no folder at all.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + "/.local/share/noctara";
  return std::nullopt;
}

}  // namespace platform
