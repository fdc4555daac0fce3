/*
 * Checks how lifecycle events pass from report() through a queue to the subscribed handlers and to
 * in_front(). A reported event waits until update() raises it, except Background, which first
 * raises whatever was queued before it and then itself. The answer of in_front() changes when an
 * event is raised, not when it is reported, so state and handlers move together. The last test
 * covers the names that turn into events and back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/main_thread_lifecycle.h"

namespace {

using platform::LifecycleEvent;
using E = LifecycleEvent;

TEST(Lifecycle, TheAppIsInFrontOnlyWhileItHasFocusAndIsInTheForeground) {
  struct Case {
    std::vector<E> events;
    bool in_front;
  };
  // Focus and foreground are two separate conditions, and a new lifecycle starts with both met, so
  // an empty list gives true. Regaining one does not restore the other.
  const Case cases[] = {
      {{}, true},
      {{E::FocusLost}, false},
      {{E::FocusLost, E::FocusGained}, true},
      {{E::Background}, false},
      {{E::FocusLost, E::Background, E::FocusGained}, false},  // still behind other apps
      {{E::FocusLost, E::Background, E::Foreground, E::FocusGained}, true},
      {{E::LowMemory}, true},
  };
  for (const Case& c : cases) {
    platform::MainThreadLifecycle life;
    for (E e : c.events) life.report(e);
    life.update();
    EXPECT_EQ(life.in_front(), c.in_front) << c.events.size() << " events";
  }
}

// A phone freezes the app inside the event pump once it has taken the move to the background,
// before the frame's update, and may end it there: that move cannot wait for the update.
TEST(Lifecycle, EventsWaitForTheUpdateButAMoveToTheBackgroundIsHeardAtOnceAfterThoseBeforeIt) {
  platform::MainThreadLifecycle life;
  std::vector<E> heard;
  life.subscribe(&heard, [&](E e) { heard.push_back(e); });
  life.report(E::FocusLost);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(life.in_front());
  life.report(E::Background);
  EXPECT_EQ(heard, (std::vector<E>{E::FocusLost, E::Background}));
  EXPECT_FALSE(life.in_front());
  life.report(E::Foreground);
  life.report(E::LowMemory);
  // Coming back to the foreground has no such hurry: both new events stay queued, so the count is
  // still two.
  EXPECT_EQ(heard.size(), 2u);
  life.update();
  EXPECT_EQ(heard, (std::vector<E>{E::FocusLost, E::Background, E::Foreground, E::LowMemory}));
}

TEST(Lifecycle, HandlersHearEachEventOnceInOrderUntilTheirOwnerLeaves) {
  platform::MainThreadLifecycle life;
  std::vector<E> first, second;
  int owner_a = 0, owner_b = 0;
  life.subscribe(&owner_a, [&](E e) { first.push_back(e); });
  life.subscribe(&owner_b, [&](E e) {
    second.push_back(e);
    life.unsubscribe(&owner_b);  // a handler may leave while the event is raised
  });
  life.report(E::FocusLost);
  life.report(E::Background);
  life.update();
  // The second update finds the queue empty; an event left in it would show up twice in first.
  life.update();
  EXPECT_EQ(first, (std::vector<E>{E::FocusLost, E::Background}));
  // Both events are raised by the one Background report, yet leaving during FocusLost already
  // keeps the handler from hearing Background.
  EXPECT_EQ(second, (std::vector<E>{E::FocusLost}));
}

TEST(Lifecycle, EventsAreNamedAsInputScriptsWriteThem) {
  for (E e : {E::FocusLost, E::FocusGained, E::Background, E::Foreground, E::LowMemory})
    EXPECT_EQ(platform::lifecycle_event_named(platform::lifecycle_event_name(e)), e);
  EXPECT_EQ(platform::lifecycle_event_name(E::FocusLost), "focus_lost");
  EXPECT_EQ(platform::lifecycle_event_named("background"), E::Background);
  // An unknown name gives an empty optional, not some default event.
  EXPECT_FALSE(platform::lifecycle_event_named("pause").has_value());
}

}  // namespace
