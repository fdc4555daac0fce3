#pragma once
// The mobile advertising SDK as the game uses it: one rewarded-video object,
// interstitials made per ad unit, and typed events. Every event is raised on
// the main thread, from update(), which the engine calls once a frame after
// reading input; an SDK whose own callbacks come from other threads queues
// them and raises them there.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// An ad request with no options: no keywords, no test devices, no extras.
struct AdRequest {};

/// An ad has loaded and can be shown.
struct AdLoaded {};
/// A load failed; the reason is for logs only.
struct AdFailedToLoad {
  std::string reason;  ///< What went wrong, in the SDK's words.
};
/// The ad now covers the game.
struct AdOpened {};
/// A rewarded video began to play.
struct AdStarted {};
/// The player watched enough of a rewarded video to earn its reward.
struct AdRewarded {
  std::string type;  ///< Reward type configured for the ad unit.
  double amount = 0; ///< Reward amount configured for the ad unit.
};
/// The ad went away, with or without a reward.
struct AdClosed {};
/// The player followed the ad out of the app.
struct AdLeftApplication {};

/// One event of an ad object: handlers get the sender and the event's arguments.
template <class Sender, class Args>
class AdEvent {
 public:
  using Handler = std::function<void(Sender&, const Args&)>;

  /// Adds a handler under an owner, who can remove it again.
  void subscribe(const void* owner, Handler handler) { handlers_.emplace_back(owner, std::move(handler)); }
  /// Adds an owner's member function as a handler.
  template <class Owner>
  void subscribe(Owner* owner, void (Owner::*handler)(Sender&, const Args&)) {
    subscribe(static_cast<const void*>(owner), [owner, handler](Sender& s, const Args& a) { (owner->*handler)(s, a); });
  }
  /// Removes every handler of an owner.
  void unsubscribe(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
  }
  /// Calls the handlers in subscription order (a handler may unsubscribe meanwhile).
  void raise(Sender& sender, const Args& args) const {
    const auto handlers = handlers_;
    for (const auto& h : handlers) h.second(sender, args);
  }

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
};

/// The SDK's single rewarded-video object.
class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  /// Asks for a video of an ad unit; loaded or failed_to_load follows.
  virtual void load(const AdRequest& request, const std::string& unit_id) = 0;
  /// True from a successful load until the video is shown.
  virtual bool is_loaded() const = 0;
  /// Shows the loaded video over the game; does nothing when none is loaded.
  virtual void show() = 0;

  /// Removes every handler of an owner from all seven events.
  void unsubscribe(const void* owner) {
    loaded.unsubscribe(owner);
    failed_to_load.unsubscribe(owner);
    opened.unsubscribe(owner);
    started.unsubscribe(owner);
    rewarded.unsubscribe(owner);
    closed.unsubscribe(owner);
    left_application.unsubscribe(owner);
  }

  AdEvent<RewardedVideoAd, AdLoaded> loaded;                    ///< A video is ready.
  AdEvent<RewardedVideoAd, AdFailedToLoad> failed_to_load;      ///< No video came.
  AdEvent<RewardedVideoAd, AdOpened> opened;                    ///< The video covers the game.
  AdEvent<RewardedVideoAd, AdStarted> started;                  ///< The video began to play.
  AdEvent<RewardedVideoAd, AdRewarded> rewarded;                ///< The reward was earned.
  AdEvent<RewardedVideoAd, AdClosed> closed;                    ///< The video went away.
  AdEvent<RewardedVideoAd, AdLeftApplication> left_application; ///< The player left the app.
};

/// A full-screen interstitial of one ad unit.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  /// Asks for an ad; loaded or failed_to_load follows.
  virtual void load(const AdRequest& request) = 0;
  /// True from a successful load until the ad is shown.
  virtual bool is_loaded() const = 0;
  /// Shows the loaded ad over the game; does nothing when none is loaded.
  virtual void show() = 0;

  AdEvent<InterstitialAd, AdLoaded> loaded;                    ///< An ad is ready.
  AdEvent<InterstitialAd, AdFailedToLoad> failed_to_load;      ///< No ad came.
  AdEvent<InterstitialAd, AdOpened> opened;                    ///< The ad covers the game.
  AdEvent<InterstitialAd, AdClosed> closed;                    ///< The ad went away.
  AdEvent<InterstitialAd, AdLeftApplication> left_application; ///< The player left the app.
};

/// The mobile advertising SDK.
class AdSdk {
 public:
  virtual ~AdSdk() = default;
  /// Starts the SDK for an app identifier ("publisher~app"); once, before the first load.
  virtual void initialize(const std::string& app_id) = 0;
  /// The single rewarded-video object.
  virtual RewardedVideoAd& rewarded_video() = 0;
  /// A new interstitial for an ad unit ("publisher/unit"); it lives as long as its owner keeps it.
  virtual std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) = 0;
  /// Raises the events that are due, on the main thread; the engine calls it every frame.
  virtual void update(float unscaled_dt) = 0;
};

}  // namespace platform
