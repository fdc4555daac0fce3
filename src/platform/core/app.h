#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

/// Application services: quitting, the tick count. What differs between a
/// phone and a desktop goes through the device seams (platform/device/).
class App {
 public:
  /// Asks the main loop to end after this frame.
  void quit() { quit_requested_ = true; }
  /// A quit was asked for, by the game or by a termination signal.
  bool quit_requested() const;
  /// Makes SIGTERM, SIGINT and SIGHUP ask for a quit instead of ending the process at once.
  static void quit_on_termination_signals();

  /// The system's millisecond tick count, different from launch to launch (replayable when the run is seeded).
  std::uint32_t tick_count_ms() const;
  /// Makes the tick count follow the game clock instead of the real one.
  void set_simulated_ticks(std::function<std::uint32_t()> f) { ticks_ = std::move(f); }

 private:
  std::function<std::uint32_t()> ticks_;
  bool quit_requested_ = false;
};

/// Escapes a text for a URL query value: space as "+", other reserved and
/// non-ASCII bytes as "%xx" in lowercase hex.
std::string escape_url(const std::string& text);

}  // namespace platform
