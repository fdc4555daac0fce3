#pragma once
// Sanitizer builds: the system's GL driver and D-Bus keep memory to the end,
// and SDL unloads the driver before LeakSanitizer reports at exit.

#if defined(__SANITIZE_ADDRESS__)
#define NOCTARA_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOCTARA_LEAK_CHECK 1
#endif
#endif

namespace platform {

/// Keeps every library loaded so far loaded until the process ends, so that a
/// leak report can name (and leave out) the system libraries; does nothing
/// outside sanitizer builds.
void keep_libraries_loaded();

}  // namespace platform
