// Stand-in until the UI system lands.
#include "platform/ui/ui_system.h"

namespace platform {

struct UiSystem::Impl {};

UiSystem::UiSystem() : impl_(std::make_unique<Impl>()) {}
UiSystem::~UiSystem() = default;
void UiSystem::process_input(Scene&, Input&) {}
void UiSystem::draw(Scene&, Draw2D&, Vec2) {}

}  // namespace platform
