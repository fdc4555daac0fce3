/*
 * Finds the raster threads by their names under /proc/self/task, deals the calling thread's CPUs
 * into one run per thread, and pins each thread to its run. The threads come back sorted by
 * number, so the lowest takes the first run. If any step comes up short, no affinity is changed.
 * Outside Linux the entry point is empty.
 */
#include "platform/render/driver_threads.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#ifdef __linux__
#include <sched.h>
#endif

namespace platform {

std::vector<std::vector<int>> split_cpus(const std::vector<int>& cpus, int parts) {
  if (parts < 1 || cpus.size() < 2 * std::size_t(parts)) return {};
  std::vector<std::vector<int>> out(parts);
  // Integer division keeps neighbours together and run lengths within one of each other: five CPUs
  // in two parts give 0, 0, 0, 1, 1, so runs of three and two.
  for (std::size_t i = 0; i < cpus.size(); ++i) out[i * parts / cpus.size()].push_back(cpus[i]);
  return out;
}

#ifdef __linux__
namespace {

// The driver's raster threads by their number: the tids of threads named "llvmpipe-<number>".
std::map<int, int> raster_threads() {
  const std::string prefix = "llvmpipe-";
  std::map<int, int> found;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream file(task.path() / "comm");
    std::string name;
    // A thread that ended since the listing has no readable name and is skipped. The digit check
    // below keeps std::stoi from throwing on other names.
    if (!std::getline(file, name) || !name.starts_with(prefix) || name.size() == prefix.size()) continue;
    const std::string number = name.substr(prefix.size());
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    found[std::stoi(number)] = std::stoi(task.path().filename().string());
  }
  return found;
}

}  // namespace

void keep_driver_threads_apart() {
  const std::map<int, int> threads = raster_threads();
  if (threads.size() < 2) return;
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  std::vector<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
  const std::vector<std::vector<int>> parts = split_cpus(cpus, int(threads.size()));
  if (parts.empty()) return;
  std::size_t part = 0;
  for (const auto& [number, tid] : threads) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : parts[part++]) CPU_SET(cpu, &set);
    sched_setaffinity(tid, sizeof set, &set);  // a thread that ended meanwhile is no loss
  }
}
#else
void keep_driver_threads_apart() {}
#endif

}  // namespace platform
