#pragma once
// Sanitizer builds: the system's GL driver and D-Bus keep memory to the end,
// and SDL unloads the driver before LeakSanitizer reports at exit.

namespace platform {

/// Keeps every library loaded so far loaded until the process ends, so that a
/// leak report can name (and leave out) the system libraries; does nothing
/// outside sanitizer builds.
void keep_libraries_loaded();

}  // namespace platform
