#include "platform/render/driver_memory.h"

#include <cstddef>
#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

#if defined(__GLIBC__)
namespace {

// Blocks under the mapping threshold, so that they come from the heap and stay there once freed.
constexpr std::size_t kHeadroomBlock = 4u << 20;
constexpr int kHeadroomBlocks = 8;
constexpr std::size_t kPage = 4096;

void fault_in_heap_headroom() {
#if defined(__SANITIZE_ADDRESS__)
  return;  // the sanitizer's allocator serves malloc, not glibc's heap
#endif
  std::vector<void*> blocks;
  for (int i = 0; i < kHeadroomBlocks; ++i) {
    auto* block = static_cast<volatile char*>(std::malloc(kHeadroomBlock));
    if (!block) break;
    for (std::size_t at = 0; at < kHeadroomBlock; at += kPage) block[at] = 0;  // volatile: each page is touched
    blocks.push_back(const_cast<char*>(block));
  }
  for (void* block : blocks) std::free(block);
}

}  // namespace

void keep_freed_memory_for_reuse() {
  // Up to 64 MiB free at the heap's top stays mapped; blocks under 32 MiB come from the heap, where a freed
  // one is reused. Measured on a 300-frame windowed mansion run: 688,000 page faults before, 26,000 after,
  // the peak resident size 9 MB larger.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  fault_in_heap_headroom();
}
#else
void keep_freed_memory_for_reuse() {}
#endif

}  // namespace platform
