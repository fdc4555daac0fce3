#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Which platform the game believes it runs on.
enum class Platform { Desktop, Android };

/// Application services: the platform in use, links, quitting, the tick count.
class App {
 public:
  Platform platform() const { return platform_; }
  void set_platform(Platform p) { platform_ = p; }
  bool is_android() const { return platform_ == Platform::Android; }

  /// Opens a link in the browser or store app; returns at once.
  void open_url(const std::string& url);
  /// Every link opened in this run, in order.
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  /// How links really open; unset in headless runs, where they are only recorded.
  void set_url_opener(std::function<void(const std::string&)> f) { opener_ = std::move(f); }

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
  Platform platform_ = Platform::Desktop;
  std::vector<std::string> opened_urls_;
  std::function<void(const std::string&)> opener_;
  std::function<std::uint32_t()> ticks_;
  bool quit_requested_ = false;
};

/// Escapes a text for a URL query value: space as "+", other reserved and
/// non-ASCII bytes as "%xx" in lowercase hex.
std::string escape_url(const std::string& text);

}  // namespace platform
