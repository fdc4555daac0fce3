#pragma once
// The desktop and test stand-in for the advertising SDK: loads fill (or fail)
// after a short delay, a shown ad covers the game with a placeholder that
// counts down, and every event is raised from update(), on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_sdk.h"

namespace platform {

class Engine;

/// How the stand-in answers; the runner's --ads modes are presets of it, tests set it freely.
struct StandInScript {
  float load_seconds = 0.5f;          ///< From a load to its loaded or failed event.
  bool fail_loads = false;            ///< Every load fails instead of filling.
  float video_seconds = 3;            ///< A rewarded video's length; its end earns the reward.
  float interstitial_seconds = 2;     ///< An interstitial's length.
  std::optional<float> close_early;   ///< Closes itself this long after showing, ended or not.
  bool close_at_end = true;           ///< Closes itself just after its end; false waits for the close control.

  /// The preset of a mode name: "fill", "fail" or "close-early"; nullopt for any other.
  static std::optional<StandInScript> mode(std::string_view name);
  /// The mode names, for help texts.
  static constexpr const char* kModes = "fill, fail, close-early";
};

/// The stand-in SDK. Ads it shows draw into the engine's current scene.
class StandInAds : public AdSdk {
 public:
  explicit StandInAds(Engine& engine, StandInScript script = {});
  ~StandInAds() override;

  void initialize(const std::string& app_id) override;
  RewardedVideoAd& rewarded_video() override;
  std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) override;
  void update(float unscaled_dt) override;

  /// The script in force; changes apply from the next load or show.
  StandInScript& script() { return script_; }
  /// What was asked and raised, in order ("initialize <app>", "rewarded <unit> loaded", ...).
  const std::vector<std::string>& events() const { return events_; }

 private:
  class Slot;  // one ad object's load and show, shared by both kinds
  class Rewarded;
  class Interstitial;
  bool showing() const;

  Engine& engine_;
  StandInScript script_;
  std::vector<std::string> events_;
  std::vector<Slot*> slots_;  // every live ad object, in creation order; outlives rewarded_
  std::unique_ptr<Rewarded> rewarded_;
};

}  // namespace platform
