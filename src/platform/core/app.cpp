#include "platform/core/app.h"

#include <chrono>
#include <cstdio>

namespace platform {

void App::open_url(const std::string& url) {
  opened_urls_.push_back(url);
  if (opener_) opener_(url);
}

std::uint32_t App::tick_count_ms() const {
  if (ticks_) return ticks_();
  static const auto start = std::chrono::steady_clock::now();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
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
