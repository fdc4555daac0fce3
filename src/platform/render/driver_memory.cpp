#include "platform/render/driver_memory.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

#if defined(__GLIBC__)
void keep_freed_memory_for_reuse() {
  // Up to 64 MiB free at the heap's top stays mapped; blocks under 32 MiB come from the heap, where a freed
  // one is reused. Measured on a 300-frame windowed mansion run: 688,000 page faults before, 26,000 after,
  // the peak resident size 9 MB larger.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}
#else
void keep_freed_memory_for_reuse() {}
#endif

}  // namespace platform
