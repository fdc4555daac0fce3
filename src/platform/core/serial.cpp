/*
 * Hands out increasing numbers from one process-wide counter, starting at 1.
 */
#include "platform/core/serial.h"

namespace platform {

std::uint64_t next_serial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

}  // namespace platform
