#pragma once
namespace platform {
class Registry;
}

namespace game {

/// Registers every engine component and every game behaviour.
void register_all(platform::Registry& registry);

// One per game folder, each in its folder's register_<folder>.cpp.
void register_state(platform::Registry& registry);
void register_run(platform::Registry& registry);
void register_enemy(platform::Registry& registry);
void register_player(platform::Registry& registry);
void register_frontend(platform::Registry& registry);
void register_ads(platform::Registry& registry);
void register_display(platform::Registry& registry);
void register_options(platform::Registry& registry);

}  // namespace game
