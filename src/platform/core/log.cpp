/*
 * Stores each line and prints it when echo is on.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace platform {

void Log::write(std::string line) {
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  lines_.push_back(std::move(line));
}

void Log::warn(std::string line) {
  // With echo on, write() prints the line, so printing here too would show it twice.
  if (!echo_) std::fprintf(stderr, "noctara: %s\n", line.c_str());
  write(std::move(line));
}

}  // namespace platform
