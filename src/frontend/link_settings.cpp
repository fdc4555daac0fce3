#include "frontend/link_settings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace game {

std::string LinkSettings::store_page() const {
  return store_scheme + "://" + store_host + "/store/apps/details?id=" + package_id;
}

std::string LinkSettings::facebook_share() const { return facebook_scheme + "://" + facebook_host + "/sharer/sharer.php"; }

std::string LinkSettings::tweet_intent() const { return twitter_scheme + "://" + twitter_host + "/intent/tweet"; }

bool read_text_settings(const std::string& path, const char* section, std::span<const TextSetting> settings,
                        std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": settings file cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = path + ": settings file is not a JSON object";
    return false;
  }
  if (!doc.contains(section)) return true;
  const auto& values = doc[section];
  const std::string prefix = std::string(section) + ".";
  if (!values.is_object()) {
    error = path + ": \"" + section + "\" must be an object";
    return false;
  }
  for (auto& [key, value] : values.items()) {
    std::string* target = nullptr;
    for (const TextSetting& s : settings)
      if (key == s.key) target = s.value;
    if (!target) {
      error = path + ": unknown setting \"" + prefix + key + "\"";
      return false;
    }
    if (!value.is_string() || value.get<std::string>().empty()) {
      error = path + ": \"" + prefix + key + "\" must be a non-empty text";
      return false;
    }
    *target = value.get<std::string>();
  }
  return true;
}

std::optional<LinkSettings> LinkSettings::read(const std::string& path, std::string& error) {
  LinkSettings s;
  const TextSetting keys[] = {
      {"store_scheme", &s.store_scheme},       {"store_host", &s.store_host},
      {"package_id", &s.package_id},           {"facebook_scheme", &s.facebook_scheme},
      {"facebook_host", &s.facebook_host},     {"twitter_scheme", &s.twitter_scheme},
      {"twitter_host", &s.twitter_host}};
  if (!read_text_settings(path, "links", keys, error)) return std::nullopt;
  return s;
}

std::string LinkSettings::default_path(const platform::Engine& engine) {
  return engine.config().scenes_dir + "/../config/settings.json";
}

const LinkSettings& LinkSettings::get(platform::Engine& engine) {
  static const LinkSettings settings = [&engine] {
    std::string error;
    if (auto s = read(default_path(engine), error)) return *s;
    engine.log().write(error);
    return LinkSettings{};
  }();
  return settings;
}

}  // namespace game
