/*
 * Reads a file whole in 64 KiB chunks, after ruling out folders and devices by their status.
 */
#include "platform/core/text_file.h"

#include <filesystem>
#include <fstream>

namespace platform {

std::optional<std::string> read_text_file(const std::string& path, std::string& why) {
  namespace fs = std::filesystem;
  // With an error code, status does not throw; a missing path passes both checks and fails at the
  // open.
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    why = "is a folder";
    return std::nullopt;
  }
  // A device such as /dev/zero never ends.
  if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_fifo(status)) {
    why = "is not a file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return std::nullopt;
  }
  std::string text;
  char chunk[64 * 1024];
  // The last, short chunk fails the read but still has bytes to append, hence gcount.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLongestTextFile) {
      why = "is longer than 16 MiB";
      return std::nullopt;
    }
  }
  return text;
}

}  // namespace platform
