#include <gtest/gtest.h>

#include <vector>

#include "platform/device/desktop_lifecycle.h"

namespace {

using platform::LifecycleEvent;
using E = LifecycleEvent;

TEST(Lifecycle, TheAppIsInFrontOnlyWhileItHasFocusAndIsInTheForeground) {
  struct Case {
    std::vector<E> events;
    bool in_front;
  };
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
    platform::DesktopLifecycle life;
    for (E e : c.events) life.report(e);
    EXPECT_TRUE(life.in_front()) << "nothing changes before the update";
    life.update();
    EXPECT_EQ(life.in_front(), c.in_front) << c.events.size() << " events";
  }
}

TEST(Lifecycle, HandlersHearEachEventOnceInOrderUntilTheirOwnerLeaves) {
  platform::DesktopLifecycle life;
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
  life.update();
  EXPECT_EQ(first, (std::vector<E>{E::FocusLost, E::Background}));
  EXPECT_EQ(second, (std::vector<E>{E::FocusLost}));
}

TEST(Lifecycle, EventsAreNamedAsInputScriptsWriteThem) {
  for (E e : {E::FocusLost, E::FocusGained, E::Background, E::Foreground, E::LowMemory})
    EXPECT_EQ(platform::lifecycle_event_named(platform::lifecycle_event_name(e)), e);
  EXPECT_EQ(platform::lifecycle_event_name(E::FocusLost), "focus_lost");
  EXPECT_EQ(platform::lifecycle_event_named("background"), E::Background);
  EXPECT_FALSE(platform::lifecycle_event_named("pause").has_value());
}

}  // namespace
