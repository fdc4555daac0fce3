/*
 * Reads the advertising identifiers from the settings file and checks their form before anyone
 * uses them. read fills a fresh struct and returns it only if every identifier passes, so a caller
 * never sees a half-valid set. get wraps it in a value shared by the whole process.
 */
#include "ads/ad_settings.h"

#include <algorithm>
#include <cctype>

#include "frontend/link_settings.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"

namespace game {

namespace {
// "<publisher><separator><number>": a publisher part, the separator, then digits only.
bool has_form(const std::string& id, char separator) {
  // For "pub-1~23" the separator is at 5 and "23" must be all digits. "~23" and "pub-1~" fail for
  // an empty part, and a second separator fails as a non-digit.
  const auto at = id.find(separator);
  if (at == std::string::npos || at == 0 || at + 1 == id.size()) return false;
  return std::all_of(id.begin() + static_cast<long>(at) + 1, id.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

std::optional<AdSettings> AdSettings::read(const std::string& path, std::string& error) {
  AdSettings s;
  // Each entry points into s, so reading through keys, which copies these entries, fills the same
  // strings that the loop below checks.
  const TextSetting units[] = {{"coin_video_unit", &s.coin_video_unit},
                               {"skill_video_unit", &s.skill_video_unit},
                               {"double_coin_unit", &s.double_coin_unit},
                               {"ad_single_unit", &s.ad_single_unit},
                               {"back_to_title_unit", &s.back_to_title_unit}};
  const TextSetting keys[] = {{"app_id", &s.app_id}, units[0], units[1], units[2], units[3], units[4]};
  if (!read_text_settings(path, "ads", keys, error)) return std::nullopt;
  if (!has_form(s.app_id, '~')) {
    error = path + ": \"ads.app_id\" must be a publisher, \"~\" and an app number, not \"" + platform::excerpt(s.app_id) + "\"";
    return std::nullopt;
  }
  for (const TextSetting& u : units) {
    if (has_form(*u.value, '/')) continue;
    error = path + ": \"ads." + u.key + "\" must be a publisher, \"/\" and a unit number, not \"" + platform::excerpt(*u.value) + "\"";
    return std::nullopt;
  }
  return s;
}

const AdSettings& AdSettings::get(platform::Engine& engine) {
  // The first call decides the result; later calls return it without reading the file again,
  // whichever engine they pass.
  static const AdSettings settings = [&engine] {
    std::string error;
    if (auto s = read(LinkSettings::default_path(engine), error)) return *s;
    engine.log().write(error);
    return AdSettings{};
  }();
  return settings;
}

}  // namespace game
