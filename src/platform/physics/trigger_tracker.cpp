/*
 * Compares each step's overlapping pairs with the last step's and queues exit, enter and stay
 * events, which one loop raises on the behaviours of both objects. The kept pairs and the queue
 * are updated before any callback runs, so a callback may cause a collider to be dropped. Pairs
 * are ordered by collider serial throughout, and the set operations rely on that order.
 */
#include "platform/physics/trigger_tracker.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace platform {

namespace {
bool involves(const ColliderPair& p, const Collider& c) { return p.first == &c || p.second == &c; }

}  // namespace

ColliderPair ordered_pair(Collider* a, Collider* b) {
  return a->serial() < b->serial() ? ColliderPair{a, b} : ColliderPair{b, a};
}

// Compares the first serials, then the second: (2, 9) comes before (2, 11), and both before (3,
// 4).
bool made_before(const ColliderPair& a, const ColliderPair& b) {
  return std::pair(a.first->serial(), a.second->serial()) < std::pair(b.first->serial(), b.second->serial());
}

void TriggerTracker::update(const std::vector<ColliderPair>& overlapping) {
  // Most steps nothing begins or ends: every pair stays.
  if (overlapping == current_) {
    for (auto& p : current_) pending_.push_back({Kind::Stay, p});
    dispatch();
    return;
  }
  std::vector<ColliderPair> now = overlapping;
  std::sort(now.begin(), now.end(), made_before);
  // Sorting has put equal pairs side by side; a repeat left in would be entered twice.
  now.erase(std::unique(now.begin(), now.end()), now.end());
  std::vector<ColliderPair> ended, began, kept;
  std::set_difference(current_.begin(), current_.end(), now.begin(), now.end(), std::back_inserter(ended),
                      made_before);
  std::set_difference(now.begin(), now.end(), current_.begin(), current_.end(), std::back_inserter(began),
                      made_before);
  std::set_intersection(current_.begin(), current_.end(), now.begin(), now.end(), std::back_inserter(kept),
                        made_before);
  current_ = std::move(now);
  // With A and B kept from the last step and B and C overlapping now, the queue gets exit A, enter
  // C, stay B.
  for (auto& p : ended) pending_.push_back({Kind::Exit, p});
  for (auto& p : began) pending_.push_back({Kind::Enter, p});
  for (auto& p : kept) pending_.push_back({Kind::Stay, p});
  dispatch();
}

void TriggerTracker::drop(const Collider& c, bool silent) {
  std::vector<ColliderPair> ended;
  std::erase_if(current_, [&](const ColliderPair& p) {
    if (!involves(p, c)) return false;
    ended.push_back(p);
    return true;
  });
  for (const ColliderPair& p : ended) {
    // A pair whose enter has not been raised yet ends without a leave.
    const bool entered = std::none_of(pending_.begin(), pending_.end(), [&](const Event& e) {
      return e.kind == Kind::Enter && e.pair == p;
    });
    std::erase_if(pending_, [&](const Event& e) { return e.pair == p && e.kind != Kind::Exit; });
    if (entered && !silent) pending_.push_back({Kind::Exit, p});
  }
  // A collider that is going away must not be named by events still waiting.
  if (silent) std::erase_if(pending_, [&](const Event& e) { return involves(e.pair, c); });
  dispatch();
}

void TriggerTracker::dispatch() {
  if (dispatching_) return;  // the outer loop raises what callbacks queue
  dispatching_ = true;
  while (!pending_.empty()) {
    // Copied and popped before the raise, because callbacks can add to the queue or erase from it.
    const Event e = pending_.front();
    pending_.pop_front();
    raise(e.kind, e.pair);
  }
  dispatching_ = false;
}

void TriggerTracker::raise(Kind kind, const ColliderPair& pair) {
  const auto hears = [kind](const Behaviour& b) {
    switch (kind) {
      case Kind::Enter: return b.has_trigger_enter();
      case Kind::Stay: return b.has_trigger_stay();
      case Kind::Exit: return b.has_trigger_exit();
    }
    return true;
  };
  const auto notify = [&](const Object& receiver, Collider& other) {
    // Callbacks may add components: take the list first. Raises never nest (see dispatch).
    receivers_.clear();
    for (Behaviour* b : receiver.behaviours())
      if (hears(*b)) receivers_.push_back(b);
    for (Behaviour* b : receivers_) {
      // Asked just before each call, since an earlier callback in this list may have switched the
      // behaviour off.
      if (!b->active_and_enabled()) continue;
      switch (kind) {
        case Kind::Enter: b->on_trigger_enter(other); break;
        case Kind::Stay: b->on_trigger_stay(other); break;
        case Kind::Exit: b->on_trigger_exit(other); break;
      }
    }
  };
  // The object of the collider made first is told first, and each side is handed the other's
  // collider.
  notify(pair.first->object(), *pair.second);
  notify(pair.second->object(), *pair.first);
}

}  // namespace platform
