#pragma once
// Serial numbers in the order things are made: objects, behaviours and colliders are ordered
// by them where their addresses would order them differently from run to run.
#include <cstdint>

namespace platform {

/// The next number of a count shared by everything that takes one; never 0.
std::uint64_t next_serial();

}  // namespace platform
