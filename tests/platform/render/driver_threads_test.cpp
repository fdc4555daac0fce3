/*
 * Runs platform::split_cpus over a table of CPU lists and part counts and compares the exact lists
 * it gives back, order included.
 */
#include "platform/render/driver_threads.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Cpus = std::vector<int>;

std::vector<int> first_cpus(int count) {
  std::vector<int> cpus(count);
  std::iota(cpus.begin(), cpus.end(), 0);
  return cpus;
}

struct SplitCase {
  Cpus cpus;
  int parts;
  // The first parts take the remainder: 7 CPUs in 3 parts give 3, 2 and 2. An empty list means no
  // split at all, as for 3 CPUs in 2 parts or for zero parts.
  std::vector<Cpus> expected;
};

TEST(DriverThreads, TheCpusAreDealtIntoRunsOfNeighboursOfAtLeastTwoEach) {
  const SplitCase cases[] = {
      {first_cpus(15), 2, {{0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}}},
      {first_cpus(4), 2, {{0, 1}, {2, 3}}},
      {first_cpus(7), 3, {{0, 1, 2}, {3, 4}, {5, 6}}},
      {{0, 2, 5, 7, 9}, 2, {{0, 2, 5}, {7, 9}}},  // the CPUs the game may use, with gaps
      {first_cpus(2), 1, {{0, 1}}},
      {first_cpus(3), 2, {}},  // one of the two would have a single CPU
      {first_cpus(2), 2, {}},
      {first_cpus(8), 0, {}},
  };
  for (const SplitCase& c : cases)
    EXPECT_EQ(platform::split_cpus(c.cpus, c.parts), c.expected) << c.cpus.size() << " CPUs in " << c.parts;
}

}  // namespace
