#pragma once
// The software GL driver (Mesa's llvmpipe) rasterises each frame on threads of its own, "llvmpipe-0",
// "llvmpipe-1"... After frames with little to draw (a menu, a loading screen) the scheduler has stacked them on
// one CPU, where they take turns, and it takes it the next two or three heavy frames to part them: the
// mansion's first drawn frames took 10 ms longer that way. On CPUs of their own they draw side by side from the
// first frame; what they draw is the same.
#include <vector>

namespace platform {

/// The CPUs in `cpus` dealt into `parts` runs of neighbours, as even as they go; none when a part would have
/// fewer than two (one CPU alone, busy with another program, would hold its thread and the frame back).
std::vector<std::vector<int>> split_cpus(const std::vector<int>& cpus, int parts);

/// Gives each of the software driver's raster threads a part of the CPUs this thread may run on
/// (`split_cpus`); does nothing where there are none, or too few CPUs. Call once the driver has drawn, since
/// its threads name themselves as they start.
void keep_driver_threads_apart();

}  // namespace platform
