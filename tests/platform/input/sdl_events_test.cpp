/*
 * Feeds hand-made SDL events through the real SDL queue and checks what pump_sdl_events() makes of
 * them. Each test pushes events with the fixture's helpers, calls pump() to run one frame of
 * input, then reads the result from the Input, the App or the lifecycle, the three objects the
 * pump writes to. Keys, mouse, fingers and stick end up in the Input, quit requests in the App,
 * and window and phone events in the lifecycle. The last test stands apart from the fixture and
 * checks a dialog that has no display to open on.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/device/main_thread_lifecycle.h"
#include "platform/dialog/sdl_dialog.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"

namespace {

using platform::Vec2;

// SDL's event queue without a window: events are pushed as the system would send them.
class SdlEventsTest : public ::testing::Test {
 protected:
  // Only the event subsystem is started, so no video driver or window is needed. With no window to
  // ask, the screen size is set by hand; the pixel positions expected below are worked out from
  // 1136 x 640.
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    input.set_screen_size({1136, 640});
  }
  void TearDown() override { SDL_Quit(); }

  // SDL copies the event into its queue, so the address of the parameter is enough. The call
  // returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // failure. ASSERT leaves only this helper, not the test that called it.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    push(e);
  }
  // The defaults describe a plain left click from a real mouse. A test passes which to imitate the
  // mouse events that SDL makes up from touches.
  void mouse_button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // The held argument is a mask of buttons such as SDL_BUTTON_LMASK, not a button number; 0 means
  // the mouse moves with nothing pressed.
  void mouse_motion(int x, int y, Uint32 held) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = held;
    push(e);
  }
  // SDL gives finger positions as fractions of the window from 0 to 1 with y growing downwards,
  // unlike the mouse helpers, which take pixels.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  void stick(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    push(e);
  }
  // The new frame has to begin before the events are read: it clears what lasts one frame, such as
  // the down edge of a key, and would wipe the fresh edges if it came after the pump.
  void pump() {
    input.begin_frame();
    platform::pump_sdl_events(input, app, lifecycle);
  }

  platform::Input input;
  platform::App app;
  platform::MainThreadLifecycle lifecycle;
};

TEST_F(SdlEventsTest, KeysArriveByTheirLowerCaseNamesWithOneDownEdgeAndRepeatsIgnored) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  };
  // The phone's back button shares the name "escape" with the Escape key. Each round ends with the
  // key released, so the second "escape" starts from a key that is up and can give a new down
  // edge.
  for (Case c : {Case{SDLK_w, "w"}, Case{SDLK_ESCAPE, "escape"}, Case{SDLK_SPACE, "space"}, Case{SDLK_m, "m"},
                 Case{SDLK_TAB, "tab"}, Case{SDLK_AC_BACK, "escape"}}) {
    SCOPED_TRACE(c.name);
    key(SDL_KEYDOWN, c.key);
    pump();
    EXPECT_TRUE(input.get_key_down(c.name));
    // A held key makes the system send further key-down events marked as repeats. The key must
    // stay down without a second down edge.
    key(SDL_KEYDOWN, c.key, true);
    pump();
    EXPECT_TRUE(input.get_key(c.name));
    EXPECT_FALSE(input.get_key_down(c.name));
    key(SDL_KEYUP, c.key);
    pump();
    EXPECT_TRUE(input.get_key_up(c.name));
    EXPECT_FALSE(input.get_key(c.name));
  }
}

TEST_F(SdlEventsTest, WasdFeedNoAxis) {
  // Letters are plain keys here: all four are held at once, and still neither axis moves.
  for (SDL_Keycode k : {SDLK_w, SDLK_a, SDLK_s, SDLK_d}) key(SDL_KEYDOWN, k);
  pump();
  EXPECT_TRUE(input.get_key("d"));
  EXPECT_EQ(input.get_axis_raw("Horizontal"), 0);
  EXPECT_EQ(input.get_axis_raw("Vertical"), 0);
}

TEST_F(SdlEventsTest, TheLeftMouseButtonIsTouchZeroWithTheOriginAtTheBottomLeft) {
  mouse_button(SDL_MOUSEBUTTONDOWN, 100, 40);
  pump();
  ASSERT_EQ(input.touches().size(), 1u);
  EXPECT_EQ(input.touches()[0].id, 0);
  // SDL counts y from the top and the Input from the bottom: 640 - 40 = 600.
  EXPECT_EQ(input.touches()[0].position, Vec2(100, 600));
  EXPECT_EQ(input.touches()[0].phase, platform::TouchPhase::Began);

  mouse_motion(300, 40, 0);  // motion with no button held is no drag
  pump();
  EXPECT_EQ(input.touches()[0].position, Vec2(100, 600));
  mouse_motion(130, 60, SDL_BUTTON_LMASK);
  pump();
  // The drag goes from (100, 40) to (130, 60) in SDL's pixels. Moving 20 down the window turns
  // into -20 once y is flipped.
  EXPECT_EQ(input.touches()[0].delta, Vec2(30, -20));
  mouse_button(SDL_MOUSEBUTTONUP, 130, 60);
  pump();
  EXPECT_EQ(input.touches()[0].phase, platform::TouchPhase::Ended);

  mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // made up from a finger
  pump();
  // The touch that ended in the last frame is gone as well, so an empty list shows that neither
  // the right button nor the made-up click started a new one.
  EXPECT_TRUE(input.touches().empty());
}

TEST_F(SdlEventsTest, FingersBecomeTouchesInWindowPixelsEachWithItsOwnId) {
  finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f);
  finger(SDL_FINGERDOWN, 9002, 0.5f, 0.5f);
  pump();
  ASSERT_EQ(input.touches().size(), 2u);
  // The fractions are scaled by the screen and y is flipped: 0.25 * 1136 = 284 and (1 - 0.75) *
  // 640 = 160.
  EXPECT_EQ(input.touches()[0].position, Vec2(284, 160));
  EXPECT_EQ(input.touches()[1].position, Vec2(568, 320));
  EXPECT_NE(input.touches()[0].id, input.touches()[1].id);
  EXPECT_NE(input.touches()[0].id, 0);  // the mouse's
  finger(SDL_FINGERMOTION, 9002, 0.75f, 0.5f);
  finger(SDL_FINGERUP, 7001, 0.25f, 0.75f);
  pump();
  // Touches keep their places in the list while they live, so the second finger is still at index
  // 1 in the frame in which the first one ends.
  EXPECT_EQ(input.touches()[1].position, Vec2(852, 320));
  EXPECT_EQ(input.touches()[0].phase, platform::TouchPhase::Ended);
}

TEST_F(SdlEventsTest, TheGamepadsLeftStickFeedsTheAxesPastASmallDeadZone) {
  stick(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  // SDL reports a stick pushed forward as negative y, while "Vertical" grows forwards, so the sign
  // is turned. Half of the range comes out as about 0.5, which also shows that the dead zone does
  // not shrink larger values.
  stick(SDL_CONTROLLER_AXIS_LEFTY, -16384);  // pushed forward, half way
  pump();
  EXPECT_FLOAT_EQ(input.get_axis_raw("Horizontal"), 1);
  EXPECT_NEAR(input.get_axis_raw("Vertical"), 0.5f, 1e-3f);
  // 3000 of 32767 is about 0.09, which must read as exactly 0.
  stick(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // resting wobble
  pump();
  EXPECT_EQ(input.get_axis_raw("Horizontal"), 0);
  // The stick is one source among others; a script's axis adds to it.
  input.set_axis("Vertical", "script", 0.25f);
  EXPECT_NEAR(input.get_axis_raw("Vertical"), 0.75f, 1e-3f);
}

TEST_F(SdlEventsTest, ACloseRequestAsksTheAppToQuit) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(app.quit_requested());
  pump();
  EXPECT_TRUE(app.quit_requested());
}

TEST_F(SdlEventsTest, WindowFocusMinimisingAndThePhonesAppEventsReachTheLifecycleInOrder) {
  using E = platform::LifecycleEvent;
  std::vector<E> heard;
  // The fixture's own address serves as the owner key of the subscription.
  lifecycle.subscribe(this, [&](E e) { heard.push_back(e); });
  auto window = [&](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  };
  auto app_event = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  };
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_MINIMIZED);
  window(SDL_WINDOWEVENT_RESTORED);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  // A window event without a meaning for the lifecycle adds nothing to the list.
  window(SDL_WINDOWEVENT_MOVED);
  // This second move to the background brings out RESTORED and FOCUS_GAINED, still queued before
  // it, as Foreground and FocusGained. The two events after it stay behind in the queue.
  app_event(SDL_APP_WILLENTERBACKGROUND);
  app_event(SDL_APP_DIDENTERFOREGROUND);
  app_event(SDL_APP_LOWMEMORY);
  pump();
  // A move to the background is heard inside the pump (a phone's SDL blocks in it right after), the rest at the update.
  EXPECT_EQ(heard, (std::vector<E>{E::FocusLost, E::Background, E::Foreground, E::FocusGained, E::Background}));
  lifecycle.update();
  EXPECT_EQ(heard, (std::vector<E>{E::FocusLost, E::Background, E::Foreground, E::FocusGained, E::Background,
                                   E::Foreground, E::LowMemory}));
}

TEST_F(SdlEventsTest, ThePhoneEndingTheAppAsksItToQuit) {
  SDL_Event e{};
  e.type = SDL_APP_TERMINATING;
  push(e);
  pump();
  EXPECT_TRUE(app.quit_requested());
}

TEST(SdlDialog, ADialogThatCannotBeShownAnswersNothingAndLogsWhy) {
  // No display at all: the message box has nowhere to open.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  platform::Log log;
  platform::SdlDialog dialog(log);
  dialog.set_labels("Yes", "No", "Close");
  // A counter that ignores the answer catches a call with either true or false.
  int answers = 0;
  dialog.show_select("Quit the application?", [&](bool) { ++answers; });
  EXPECT_EQ(answers, 0);
  ASSERT_EQ(log.lines().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // rest of the line, the reason, is left open because it depends on the system.
  EXPECT_EQ(log.lines()[0].rfind("dialog: cannot be shown", 0), 0u);
}

}  // namespace
