#pragma once
namespace platform {
class Registry;
}

namespace game {

/// Registers every engine component and every game behaviour.
void register_all(platform::Registry& registry);

}  // namespace game
