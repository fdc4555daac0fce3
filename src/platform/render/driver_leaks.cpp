#include "platform/render/driver_leaks.h"

#ifdef NOCTARA_LEAK_CHECK
#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// Leaks of libraries we do not own: LeakSanitizer reads these at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:swrast_dri.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libX11.so\n";
}

namespace platform {

void keep_libraries_loaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // Opening a loaded library again with RTLD_NODELETE pins it; RTLD_NOLOAD loads nothing new.
        if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace platform
#else
namespace platform {
void keep_libraries_loaded() {}
}  // namespace platform
#endif
