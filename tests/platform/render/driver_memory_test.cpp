#include "platform/render/driver_memory.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

long minor_faults_of_this_thread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The driver's first heavy frame allocates about 11 MB it never had: once the renderer has set the heap up,
// such blocks find their pages already mapped. (Each test runs in a process of its own, whose heap is small.)
TEST(DriverMemory, AFirstHeavyFramesBlocksFindTheirPagesMapped) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
  GTEST_SKIP() << "malloc is not glibc's here";
#endif
  constexpr std::size_t kBlock = 1u << 20, kPage = 4096;
  constexpr int kBlocks = 16;
  platform::keep_freed_memory_for_reuse();
  const long before = minor_faults_of_this_thread();
  std::vector<volatile char*> blocks;
  for (int i = 0; i < kBlocks; ++i) {
    auto* block = static_cast<volatile char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    for (std::size_t at = 0; at < kBlock; at += kPage) block[at] = 1;
    blocks.push_back(block);
  }
  const long faults = minor_faults_of_this_thread() - before;
  for (volatile char* block : blocks) std::free(const_cast<char*>(block));
  // Without the headroom every page faults: 4,096 of them.
  EXPECT_LT(faults, long(kBlocks * kBlock / kPage / 10));
}

}  // namespace
