#pragma once
#include <optional>
#include <string>

namespace platform {
class Engine;
}

namespace game {

/// The advertising identifiers: the "ads" section of config/settings.json. The defaults are
/// placeholders in the SDK's forms until the app is registered with an ad network.
struct AdSettings {
  std::string app_id = "pub-0000000000000000~0000000000";              ///< The app ("publisher~app").
  std::string coin_video_unit = "pub-0000000000000000/0000000001";     ///< Rewarded video for 30 coins.
  std::string skill_video_unit = "pub-0000000000000000/0000000002";    ///< Rewarded video for a skill use.
  std::string double_coin_unit = "pub-0000000000000000/0000000003";    ///< Rewarded video doubling an award.
  std::string ad_single_unit = "pub-0000000000000000/0000000004";      ///< Interstitial of AdSingle.
  std::string back_to_title_unit = "pub-0000000000000000/0000000005";  ///< Interstitial of the way back to the title.

  /// Reads a settings file; keys it lacks keep their defaults. Nullopt and a one-line error when the
  /// file is missing or malformed or an identifier is not in its form.
  static std::optional<AdSettings> read(const std::string& path, std::string& error);
  /// The identifiers, read once per process; on a bad file the error goes to the log and the
  /// defaults stand.
  static const AdSettings& get(platform::Engine& engine);
};

}  // namespace game
