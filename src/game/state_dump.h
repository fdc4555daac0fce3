#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

namespace game {

/// The run's end state as JSON: the game state's fields, the scene's name, the
/// time scale, the log, the links opened, the dialog's and the ad SDK's events and every live
/// object (name, tag, active, position, its label's text).
nlohmann::ordered_json dump_state(platform::Engine& engine);

}  // namespace game
