#pragma once

namespace game {

/// The Japanese text when the game state's language is "jp", the English text for any other code.
const char* localized(const char* jp, const char* en);

}  // namespace game
