#include "platform/core/app.h"

#include <chrono>
#include <csignal>
#include <cstdio>

namespace platform {

namespace {
volatile std::sig_atomic_t g_termination_signalled = 0;
extern "C" void note_termination_signal(int) { g_termination_signalled = 1; }
}  // namespace

bool App::quit_requested() const { return quit_requested_ || g_termination_signalled; }

// The main loop then ends as after any quit, and saves on its way out.
void App::quit_on_termination_signals() {
  for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, note_termination_signal);
}

std::uint32_t App::tick_count_ms() const {
  if (ticks_) return ticks_();
  // Counted from the clock's own epoch, not from the process start: the first shuffle of
  // every launch would otherwise draw from the same seed.
  const auto since_epoch = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

std::string escape_url(const std::string& text) {
  static const std::string reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if (c < 0x20 || c > 0x7E || reserved.find(static_cast<char>(c)) != std::string::npos) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace platform
