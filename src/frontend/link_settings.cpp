#include "frontend/link_settings.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/text_file.h"

namespace game {

std::string LinkSettings::facebook_share() const { return facebook_scheme + "://" + facebook_host + "/sharer/sharer.php"; }

std::string LinkSettings::tweet_intent() const { return twitter_scheme + "://" + twitter_host + "/intent/tweet"; }

namespace {
// Every section of the settings file, each read by its own class.
constexpr const char* kSettingsSections[] = {"links", "ads"};
}  // namespace

bool read_text_settings(const std::string& path, const char* section, std::span<const TextSetting> settings,
                        std::string& error) {
  std::string why;
  const std::optional<std::string> text = platform::read_text_file(path, why);
  if (!text) {
    error = path + ": settings file " + why;
    return false;
  }
  const auto doc = platform::parse_json(*text, why);
  if (doc.is_discarded() || !doc.is_object()) {
    error = path + ": settings file " + (doc.is_discarded() ? why : "is not a JSON object");
    return false;
  }
  // A misspelt section would leave every setting in it at its default, unseen.
  for (auto& [name, value] : doc.items())
    if (std::find(std::begin(kSettingsSections), std::end(kSettingsSections), name) == std::end(kSettingsSections)) {
      error = path + ": unknown section \"" + platform::excerpt(name) + "\" (the sections are links and ads)";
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
      error = path + ": unknown setting \"" + prefix + platform::excerpt(key) + "\"";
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

namespace {

bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A host name as DNS writes it: labels of letters, digits and inner hyphens, joined by dots.
// Anything else (a slash, a query, an "@", a port) would change where the link leads.
bool is_host_name(const std::string& host) {
  if (host.size() > 253) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = std::min(host.find('.', start), host.size());
    const std::string label = host.substr(start, dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return is_alnum(c) || c == '-'; })) return false;
    if (dot == host.size()) return true;
    start = dot + 1;
  }
}

// An app identifier as the stores write it: two or more dotted parts, each starting with a letter.
bool is_package_id(const std::string& id) {
  std::size_t parts = 0, start = 0;
  while (start <= id.size()) {
    const std::size_t dot = std::min(id.find('.', start), id.size());
    const std::string part = id.substr(start, dot - start);
    if (part.empty() || !std::isalpha(static_cast<unsigned char>(part.front()))) return false;
    if (!std::all_of(part.begin(), part.end(), [](char c) { return is_alnum(c) || c == '_'; })) return false;
    ++parts;
    start = dot + 1;
  }
  return parts >= 2;
}

}  // namespace

std::string LinkSettings::store_page() const {
  if (store_scheme == kStoreAppScheme) return store_scheme + "://details?id=" + package_id;
  return store_scheme + "://" + store_host + "/store/apps/details?id=" + package_id;
}

std::optional<LinkSettings> LinkSettings::read(const std::string& path, std::string& error) {
  LinkSettings s;
  const TextSetting keys[] = {
      {"store_scheme", &s.store_scheme},       {"store_host", &s.store_host},
      {"package_id", &s.package_id},           {"facebook_scheme", &s.facebook_scheme},
      {"facebook_host", &s.facebook_host},     {"twitter_scheme", &s.twitter_scheme},
      {"twitter_host", &s.twitter_host}};
  if (!read_text_settings(path, "links", keys, error)) return std::nullopt;
  // The game opens these links on the player's device: only the web's secure scheme, or the
  // store app's own, and only hosts and identifiers that cannot smuggle in a path or a query.
  const auto refuse = [&](const char* key, const std::string& value, const char* rule) {
    error = path + ": \"links." + key + "\" must be " + rule + ", not \"" + platform::excerpt(value) + "\"";
    return std::nullopt;
  };
  if (s.store_scheme != "https" && s.store_scheme != kStoreAppScheme)
    return refuse("store_scheme", s.store_scheme, "\"https\" or \"market\"");
  if (s.facebook_scheme != "https") return refuse("facebook_scheme", s.facebook_scheme, "\"https\"");
  if (s.twitter_scheme != "https") return refuse("twitter_scheme", s.twitter_scheme, "\"https\"");
  for (const TextSetting& host : {keys[1], keys[4], keys[6]})
    if (!is_host_name(*host.value)) return refuse(host.key, *host.value, "a host name (letters, digits, '-' and '.')");
  if (!is_package_id(s.package_id))
    return refuse("package_id", s.package_id, "an app identifier such as com.example.game");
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
