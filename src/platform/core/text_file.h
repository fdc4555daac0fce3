#pragma once
// Files that people write or name (scenes, templates, floor plans, settings, input scripts),
// read whole, with the checks that keep a read from waiting or growing without end.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

/// The longest such file: far above any of ours (the mansion's scene is a quarter of a megabyte).
constexpr std::size_t kLongestTextFile = 16 << 20;

/// The whole of a file, or of a pipe (a file made on the fly); nullopt and why set ("cannot be
/// read", "is a folder", "is not a file" for a device, "is longer than 16 MiB") otherwise.
std::optional<std::string> read_text_file(const std::string& path, std::string& why);

}  // namespace platform
