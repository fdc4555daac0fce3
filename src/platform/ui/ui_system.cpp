#include "platform/ui/ui_system.h"

namespace platform {

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;
void UiSystem::process_input(Scene&, Input&) {}

}  // namespace platform
