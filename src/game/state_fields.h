#pragma once
// The fields of the game state that the command line may set and the state
// dump shows: the game state itself, the run's result counts and the options.
#include <span>
#include <string>
#include <string_view>

#include "state/gm.h"

namespace game {

/// One settable field, described as the game state describes its own.
using StateField = GmField;

/// Every field, the game state's first, in declaration order.
std::span<const StateField> state_fields();
/// Sets a field from text; false with a one-line error for an unknown field or a malformed value.
bool set_state_field(std::string_view name, std::string_view value, std::string& error);

}  // namespace game
