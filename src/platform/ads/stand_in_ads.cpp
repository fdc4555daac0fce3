/*
 * Plays out an ad's life on timers: a load fills or fails after a delay, and a shown ad counts
 * down on a placeholder until it closes. Every ad object registers itself in a shared list, which
 * update() steps through. A slot goes from Idle through Loading and Loaded to Showing and back to
 * Idle, and its derived class turns those steps into the SDK's typed events. Load and show calls
 * raise nothing themselves; the events come out of later updates. Ad objects keep a reference to
 * the StandInAds and unregister from it when destroyed, so they must go before it does.
 */
#include "platform/ads/stand_in_ads.h"

#include <algorithm>

#include "platform/ads/ad_placeholder.h"
#include "platform/core/engine.h"

namespace platform {

namespace {
// How long a finished ad stays up before it closes itself (time to see the countdown end).
constexpr float kLingerSeconds = 0.5f;
// Takes the float sums of fixed frame steps as reaching their target.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

std::optional<StandInScript> StandInScript::mode(std::string_view name) {
  // The defaults already describe "fill". "close-early" closes after 1 s, short of the default 3 s
  // video, so no reward is earned.
  StandInScript s;
  if (name == "fill") return s;
  if (name == "fail") {
    s.fail_loads = true;
    return s;
  }
  if (name == "close-early") {
    s.close_early = 1.0f;
    return s;
  }
  return std::nullopt;
}

// phase_ is changed before an event is raised, so a handler may call load or show on the same ad
// and meets its new state: a closed handler can request the next ad at once.
class StandInAds::Slot {
 public:
  Slot(StandInAds& ads, std::string kind, std::string unit, bool rewards)
      : ads_(ads), kind_(std::move(kind)), unit_(std::move(unit)), rewards_(rewards) {
    ads_.slots_.push_back(this);
  }
  virtual ~Slot() {
    // update() walks raw pointers, so a slot must leave the list before its memory goes.
    std::erase(ads_.slots_, this);
    // An ad dropped while showing takes its placeholder off the screen too.
    if (placeholder_) placeholder_->remove();
  }
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  void request(const std::string& unit) {
    // A rewarded ad learns its unit from each load; an interstitial keeps the one it was created
    // with, and its load passes an empty string here.
    if (rewards_) unit_ = unit;
    note("load");
    if (phase_ != Phase::Idle) return;  // a load already runs, or an ad waits or shows
    phase_ = Phase::Loading;
    clock_ = 0;
  }
  bool has_fill() const { return phase_ == Phase::Loaded; }
  void present() {
    note("show");
    // One ad shows at a time, across both kinds. A refused show is still recorded in the events,
    // but changes nothing else.
    if (phase_ != Phase::Loaded || ads_.showing()) return;
    phase_ = Phase::Showing;
    clock_ = 0;
    opened_ = rewarded_ = false;
    placeholder_ = std::make_unique<AdPlaceholder>(ads_.engine_, caption());
  }
  bool showing() const { return phase_ == Phase::Showing; }

  void advance(float dt) {
    // Returning here keeps load and show on separate updates: an ad shown from its loaded handler
    // starts on the next one. It also means nothing of this object is touched after a handler that
    // may have destroyed it.
    if (phase_ == Phase::Loading) return advance_load(dt);
    if (phase_ == Phase::Showing) advance_show(dt);
  }

 protected:
  virtual void raise_loaded() = 0;
  virtual void raise_failed(const std::string& reason) = 0;
  virtual void raise_opened() = 0;
  virtual void raise_rewarded() {}
  virtual void raise_closed() = 0;

 private:
  enum class Phase { Idle, Loading, Loaded, Showing };

  std::string caption() const { return rewards_ ? "VIDEO AD (stand-in)" : "AD (stand-in)"; }
  float length() const { return rewards_ ? ads_.script_.video_seconds : ads_.script_.interstitial_seconds; }
  void note(const std::string& what) { ads_.events_.push_back(kind_ + " " + unit_ + " " + what); }

  void advance_load(float dt) {
    clock_ += dt;
    // With 0.1 s frames the fifth step should reach 0.5 s, but the float sum may land a hair
    // below; the slack keeps that from costing another frame.
    if (clock_ + kTimeSlack < ads_.script_.load_seconds) return;
    if (ads_.script_.fail_loads) {
      phase_ = Phase::Idle;
      note("failed");
      raise_failed("no fill");
    } else {
      phase_ = Phase::Loaded;
      note("loaded");
      raise_loaded();
    }
  }

  void advance_show(float dt) {
    if (!opened_) {  // the frame after show: the ad is up
      // The show clock does not run on this frame, so the ad's length counts from the update after
      // the opened event.
      opened_ = true;
      note("opened");
      raise_opened();
      return;
    }
    clock_ += dt;
    // If the placeholder has left the screen in mid-ad, a new one takes over; clock_ lives here,
    // so the countdown goes on where it was.
    if (!placeholder_->on_screen()) placeholder_ = std::make_unique<AdPlaceholder>(ads_.engine_, caption());
    placeholder_->show_seconds_left(length() - clock_);
    const bool ended = clock_ + kTimeSlack >= length();
    // The reward is settled before the close, so one long frame still raises both in order: a 4 s
    // step on a 3 s video passes 3 s and 3.5 s together, giving rewarded, then closed. A close
    // before the end gives no reward.
    if (rewards_ && ended && !rewarded_) {
      rewarded_ = true;
      note("rewarded");
      raise_rewarded();
    }
    const StandInScript& s = ads_.script_;
    const bool early = s.close_early && clock_ + kTimeSlack >= *s.close_early;
    const bool done = s.close_at_end && clock_ + kTimeSlack >= length() + kLingerSeconds;
    if (placeholder_->close_clicked() || early || done) close();
  }

  void close() {
    placeholder_->remove();
    placeholder_.reset();
    phase_ = Phase::Idle;
    note("closed");
    // Raised last, since the handler may destroy this ad.
    raise_closed();
  }

  StandInAds& ads_;
  std::string kind_;
  std::string unit_;
  bool rewards_;
  Phase phase_ = Phase::Idle;
  float clock_ = 0;
  bool opened_ = false;
  bool rewarded_ = false;
  std::unique_ptr<AdPlaceholder> placeholder_;
};

class StandInAds::Rewarded : public RewardedVideoAd, public Slot {
 public:
  explicit Rewarded(StandInAds& ads) : Slot(ads, "rewarded", "", true) {}
  void load(const AdRequest&, const std::string& unit_id) override { request(unit_id); }
  bool is_loaded() const override { return has_fill(); }
  void show() override { present(); }

 private:
  void raise_loaded() override { loaded.raise(*this, {}); }
  void raise_failed(const std::string& reason) override { failed_to_load.raise(*this, {reason}); }
  void raise_opened() override {
    opened.raise(*this, {});
    started.raise(*this, {});
  }
  void raise_rewarded() override { rewarded.raise(*this, {"coins", 1}); }
  void raise_closed() override { closed.raise(*this, {}); }
};

class StandInAds::Interstitial : public InterstitialAd, public Slot {
 public:
  Interstitial(StandInAds& ads, const std::string& unit_id) : Slot(ads, "interstitial", unit_id, false) {}
  void load(const AdRequest&) override { request({}); }
  bool is_loaded() const override { return has_fill(); }
  void show() override { present(); }

 private:
  void raise_loaded() override { loaded.raise(*this, {}); }
  void raise_failed(const std::string& reason) override { failed_to_load.raise(*this, {reason}); }
  void raise_opened() override { opened.raise(*this, {}); }
  void raise_closed() override { closed.raise(*this, {}); }
};

StandInAds::StandInAds(Engine& engine, StandInScript script)
    : engine_(engine), script_(std::move(script)), rewarded_(std::make_unique<Rewarded>(*this)) {}

// Defined here, where Rewarded is a complete type, as the unique_ptr needs it to be.
StandInAds::~StandInAds() = default;

void StandInAds::initialize(const std::string& app_id) { events_.push_back("initialize " + app_id); }

RewardedVideoAd& StandInAds::rewarded_video() { return *rewarded_; }

std::unique_ptr<InterstitialAd> StandInAds::create_interstitial(const std::string& unit_id) {
  return std::make_unique<Interstitial>(*this, unit_id);
}

void StandInAds::update(float unscaled_dt) {
  // A handler may make or drop ad objects: walk a copy and skip those gone meanwhile.
  const std::vector<Slot*> slots = slots_;
  for (Slot* s : slots)
    if (std::find(slots_.begin(), slots_.end(), s) != slots_.end()) s->advance(unscaled_dt);
}

bool StandInAds::showing() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const Slot* s) { return s->showing(); });
}

}  // namespace platform
