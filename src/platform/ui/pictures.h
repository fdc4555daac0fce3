#pragma once
// Pictures drawn in code, by name: the game's icons and the enemy portraits
// of the game-over screen, plus the shapes the controls are drawn with.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw2d.h"

namespace platform {

/// The generated picture of this name ("heart", "zombie", "knight", "lumika", "item",
/// "survivor", "bomb", "skill", "map"; controls use "disc", "ring", "arrow", "check"); null if none.
const Image2D* find_picture(std::string_view name);
/// Every name find_picture knows.
std::vector<std::string> picture_names();

}  // namespace platform
