#pragma once
#include <optional>
#include <span>
#include <string>

namespace platform {
class Engine;
}

namespace game {

/// One text setting of a settings file's section: its key and the field it fills.
struct TextSetting {
  const char* key;     ///< Key within the section.
  std::string* value;  ///< Where a value read goes.
};

/// Reads one section of a settings file into its text settings; keys the section lacks keep their
/// values. False and a one-line error when the file is missing or malformed, when the section holds
/// an unknown key, or when a value is not a non-empty text.
bool read_text_settings(const std::string& path, const char* section, std::span<const TextSetting> settings,
                        std::string& error);

/// Where the sharing and store buttons send the player: the "links" section of config/settings.json.
struct LinkSettings {
  /// The store app's own scheme: its links read market://details?id=PACKAGE, without a host.
  static constexpr const char* kStoreAppScheme = "market";

  std::string store_scheme = "https";            ///< Scheme of the store page: https or the store app's.
  std::string store_host = "play.google.com";    ///< Host of the store page.
  std::string package_id = "com.example.noctara";  ///< The app's identifier in the store.
  std::string facebook_scheme = "https";         ///< Scheme of the share page.
  std::string facebook_host = "www.facebook.com";  ///< Host of the share page.
  std::string twitter_scheme = "https";          ///< Scheme of the tweet composer.
  std::string twitter_host = "twitter.com";      ///< Host of the tweet composer.

  /// The game's page in the store.
  std::string store_page() const;
  /// The share page's link up to its query.
  std::string facebook_share() const;
  /// The tweet composer's link up to its query.
  std::string tweet_intent() const;

  /// Reads a settings file; keys it lacks keep their defaults. Nullopt and a one-line error when
  /// the file is missing or malformed, or a link would not be an https (or store app) link.
  static std::optional<LinkSettings> read(const std::string& path, std::string& error);
  /// The settings file beside the engine's scenes folder (config/settings.json).
  static std::string default_path(const platform::Engine& engine);
  /// The game's links, read once per process; on a bad file the error goes to the log and the
  /// defaults stand.
  static const LinkSettings& get(platform::Engine& engine);
};

}  // namespace game
