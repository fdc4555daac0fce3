#include "frontend/link_settings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace game {

std::string LinkSettings::store_page() const {
  return store_scheme + "://" + store_host + "/store/apps/details?id=" + package_id;
}

std::string LinkSettings::facebook_share() const { return facebook_scheme + "://" + facebook_host + "/sharer/sharer.php"; }

std::string LinkSettings::tweet_intent() const { return twitter_scheme + "://" + twitter_host + "/intent/tweet"; }

std::optional<LinkSettings> LinkSettings::read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": settings file cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = path + ": settings file is not a JSON object";
    return std::nullopt;
  }
  LinkSettings s;
  if (!doc.contains("links")) return s;
  const auto& links = doc["links"];
  if (!links.is_object()) {
    error = path + ": \"links\" must be an object";
    return std::nullopt;
  }
  const std::pair<const char*, std::string*> keys[] = {
      {"store_scheme", &s.store_scheme},       {"store_host", &s.store_host},
      {"package_id", &s.package_id},           {"facebook_scheme", &s.facebook_scheme},
      {"facebook_host", &s.facebook_host},     {"twitter_scheme", &s.twitter_scheme},
      {"twitter_host", &s.twitter_host}};
  for (auto& [key, value] : links.items()) {
    std::string* target = nullptr;
    for (auto& [name, field] : keys)
      if (key == name) target = field;
    if (!target) {
      error = path + ": unknown setting \"links." + key + "\"";
      return std::nullopt;
    }
    if (!value.is_string() || value.get<std::string>().empty()) {
      error = path + ": \"links." + key + "\" must be a non-empty text";
      return std::nullopt;
    }
    *target = value.get<std::string>();
  }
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
