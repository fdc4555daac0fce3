#pragma once
namespace platform {

class Registry;

/// Registers the engine's components (colliders, lights, texts...) for scene files.
void register_platform(Registry& registry);

}  // namespace platform
