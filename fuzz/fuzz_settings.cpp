// The settings file: any bytes give settings or one error line; links that pass are https
// (or the store app's own scheme).
#include "ads/ad_settings.h"
#include "frontend/link_settings.h"
#include "fuzz_support.h"

namespace {
bool safe_link(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("market://details?id=", 0) == 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::write("settings.json", fuzz::text(data, size));
  std::string error;
  if (const auto links = game::LinkSettings::read(path, error)) {
    if (!safe_link(links->store_page()) || !safe_link(links->facebook_share()) || !safe_link(links->tweet_intent()))
      __builtin_trap();
  } else if (error.find('\n') != std::string::npos) {
    __builtin_trap();
  }
  error.clear();
  if (!game::AdSettings::read(path, error) && error.find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
