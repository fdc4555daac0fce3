#pragma once
// The app's place on the device. The system says when the app loses or
// regains focus, goes to or comes back from the background, or runs short of
// memory; a phone may end a backgrounded app without asking, so these are the
// moments to save and to pause.
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// What the system reported about the app.
enum class LifecycleEvent { FocusLost, FocusGained, Background, Foreground, LowMemory };

/// The event's name in input scripts and logs: "focus_lost", "focus_gained", "background", "foreground", "low_memory".
std::string_view lifecycle_event_name(LifecycleEvent e);
/// The event of that name, if there is one.
std::optional<LifecycleEvent> lifecycle_event_named(std::string_view name);

/// The lifecycle as the game hears it: handlers run on the main thread, once a
/// frame after input (a move to the background as it is reported, since the app
/// may not see another frame), in the order the system reported the events.
class Lifecycle {
 public:
  using Handler = std::function<void(LifecycleEvent)>;
  virtual ~Lifecycle() = default;

  /// Hands over an event from the system; the handlers hear it at the next update at the latest.
  virtual void report(LifecycleEvent e) = 0;
  /// Raises the events reported since the last update; the engine calls it once a frame.
  virtual void update() = 0;

  /// Adds a handler under an owner, who can remove it again.
  void subscribe(const void* owner, Handler handler) { handlers_.emplace_back(owner, std::move(handler)); }
  /// Removes every handler of an owner.
  void unsubscribe(const void* owner);
  /// False from a loss of focus or a move to the background until both have come back.
  bool in_front() const { return focused_ && foreground_; }

 protected:
  /// Notes what the event changes, then calls the handlers in subscription order.
  void raise(LifecycleEvent e);

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
  bool focused_ = true;
  bool foreground_ = true;
};

}  // namespace platform
