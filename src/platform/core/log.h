#pragma once
#include <string>
#include <vector>

namespace platform {

/// The debug log: lines kept for tests and the state dump, echoed to stderr when asked.
class Log {
 public:
  /// Appends one line.
  void write(std::string line);
  /// Appends a line the person running the game must see: it goes to standard error too.
  void warn(std::string line);
  const std::vector<std::string>& lines() const { return lines_; }
  /// Whether lines are also printed as they come.
  void set_echo(bool on) { echo_ = on; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace platform
