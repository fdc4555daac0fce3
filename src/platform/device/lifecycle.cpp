/*
 * Maps events to script names and back through one table, and passes raised events to the
 * subscribed handlers. Focus and foreground are tracked as separate flags.
 */
#include "platform/device/lifecycle.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {
constexpr std::array<std::pair<LifecycleEvent, std::string_view>, 5> kNames{{
    {LifecycleEvent::FocusLost, "focus_lost"},
    {LifecycleEvent::FocusGained, "focus_gained"},
    {LifecycleEvent::Background, "background"},
    {LifecycleEvent::Foreground, "foreground"},
    {LifecycleEvent::LowMemory, "low_memory"},
}};
}  // namespace

std::string_view lifecycle_event_name(LifecycleEvent e) {
  // The result is dereferenced unchecked, so every enumerator needs a row in kNames.
  return std::find_if(kNames.begin(), kNames.end(), [e](auto& n) { return n.first == e; })->second;
}

std::optional<LifecycleEvent> lifecycle_event_named(std::string_view name) {
  auto it = std::find_if(kNames.begin(), kNames.end(), [name](auto& n) { return n.second == name; });
  if (it == kNames.end()) return std::nullopt;
  return it->first;
}

void Lifecycle::unsubscribe(const void* owner) {
  std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
}

// Flags change before handlers run, so in_front() already shows the new state. After FocusLost,
// Background and Foreground it is still false until FocusGained.
void Lifecycle::raise(LifecycleEvent e) {
  if (e == LifecycleEvent::FocusLost) focused_ = false;
  if (e == LifecycleEvent::FocusGained) focused_ = true;
  if (e == LifecycleEvent::Background) foreground_ = false;
  if (e == LifecycleEvent::Foreground) foreground_ = true;
  // A handler may unsubscribe (its scene going away) while the event is raised.
  const auto handlers = handlers_;
  // Subscribing or unsubscribing inside a handler takes effect from the next raise.
  for (const auto& h : handlers) h.second(e);
}

}  // namespace platform
