#pragma once
namespace platform {

class Registry;

/// Registers the engine's components (colliders, lights, texts...) for scene files.
void register_platform(Registry& registry);

// One per module, each in its module's folder.
void register_physics(Registry& registry);
void register_nav(Registry& registry);
void register_render(Registry& registry);
void register_audio(Registry& registry);
void register_ui(Registry& registry);
void register_level(Registry& registry);

}  // namespace platform
