#include "game/state/state_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/device/lifecycle.h"
#include "state/away_guard.h"

namespace state_test {

using game::GM;
using E = platform::LifecycleEvent;

TEST_F(StateTest, LeavingTheFrontSavesAndMutesUntilTheAppHasFocusAndTheForegroundAgain) {
  game::AwayGuard guard(engine());
  auto muted = [&] { return engine().audio().mixer().muted(); };
  for (E leave : {E::FocusLost, E::Background}) {
    SCOPED_TRACE(platform::lifecycle_event_name(leave));
    GM::have_coin += 25;  // changed in memory only, as --set does
    engine().lifecycle().report(leave);
    // A phone may freeze the app before its next frame once it is in the background: that save comes at once.
    EXPECT_EQ(prefs().get_int("have_coin", -1) == GM::have_coin, leave == E::Background) << "saved before the frame";
    frames(1);
    EXPECT_EQ(prefs().get_int("have_coin", -1), GM::have_coin);
    EXPECT_TRUE(muted());
    engine().lifecycle().report(leave == E::FocusLost ? E::FocusGained : E::Foreground);
    frames(1);
    EXPECT_FALSE(muted());
  }
  engine().lifecycle().report(E::FocusLost);
  engine().lifecycle().report(E::Background);
  engine().lifecycle().report(E::FocusGained);
  frames(1);
  EXPECT_TRUE(muted()) << "focused, but still behind other apps";
  engine().lifecycle().report(E::Foreground);
  frames(1);
  EXPECT_FALSE(muted());
}

TEST_F(StateTest, ALowMemoryWarningNeitherSavesNorMutes) {
  game::AwayGuard guard(engine());
  GM::have_coin = 9;
  engine().lifecycle().report(E::LowMemory);
  frames(1);
  EXPECT_FALSE(prefs().has("have_coin"));
  EXPECT_FALSE(engine().audio().mixer().muted());
}

}  // namespace state_test
