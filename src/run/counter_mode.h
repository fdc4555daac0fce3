#pragma once
#include <initializer_list>
#include <string_view>

namespace platform {
class Object;
}

namespace game {

/// Whether the run's mode uses a counter; if not, hides the counter and its icon.
bool counter_in_mode(platform::Object& counter, std::string_view icon, std::initializer_list<std::string_view> modes);

}  // namespace game
