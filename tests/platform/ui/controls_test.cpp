/*
 * Plays touches on controls built in code, then checks which operations they called and what state
 * they were left in. A test places controls with the fixture's box and rect, lines up touches with
 * tap, drag or then, and calls run before it looks. Operations made with bind show up by name in
 * probe().calls, followed by the new value where the control reports one. Positions are canvas
 * units with y pointing up.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using platform::Vec2;
using Calls = std::vector<std::string>;

// A button centred at (300, 300), 200x80, with a label and an icon inside.
struct ButtonCase {
  const char* what;
  // The defaults describe a press and release that clicks, so a case names just what differs from
  // that, and clears clicks when the difference must stop the click.
  bool interactable = true;
  bool group_interactable = true;
  float group_alpha = 1;
  bool active = true;
  Vec2 down{300, 300};
  Vec2 up{300, 300};
  bool clicks = true;
};

// UiTest is already a test class, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class ButtonClick : public UiTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonClick, ReachesItsBoundOperationOnlyWhenReleasedOverItAndInteractable) {
  const ButtonCase& c = GetParam();
  platform::Object& panel = box("panel", Vec2(568, 320), Vec2(1136, 640));
  auto& group = panel.add<platform::CanvasGroup>();
  group.interactable = c.group_interactable;
  group.alpha = c.group_alpha;
  platform::Object& button = box("button", Vec2(300, 300), Vec2(200, 80));
  // The panel covers x 0 to 1136 and y 0 to 640, so a position counted from its lower left corner
  // is the same as on the canvas, and the button stays at (300, 300), where the cases aim.
  button.set_parent(&panel, false);
  auto& b = button.add<platform::Button>();
  b.on_click = bind("clicked");
  b.set_interactable(c.interactable);
  button.add<platform::Image>();
  // Stretched over the whole button, the label lies under the default touch too, and must not keep
  // it from the button.
  rect("label", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0), &button).add<platform::Text>().set_text("OK");
  // Counted from the button's lower left corner at (200, 260), this puts the icon's centre at
  // (240, 300), where one case releases.
  box("icon", Vec2(40, 40), Vec2(40, 40), &button).add<platform::Image>();
  button.set_active(c.active);

  drag(c.down, c.up);
  run();
  EXPECT_EQ(probe().calls, c.clicks ? Calls{"clicked"} : Calls{});
}

// The button spans x 200 to 400, so (500, 300) is outside it. A group with alpha 0 blocks the
// click, while one at 0.1 still lets it through.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick,
                         ::testing::Values(ButtonCase{.what = "released over it"},
                                           ButtonCase{.what = "released over its icon", .up = {240, 300}},
                                           ButtonCase{.what = "released outside", .up = {500, 300}, .clicks = false},
                                           ButtonCase{.what = "went down outside", .down = {500, 300}, .clicks = false},
                                           ButtonCase{.what = "not interactable", .interactable = false, .clicks = false},
                                           ButtonCase{.what = "group not interactable", .group_interactable = false,
                                                      .clicks = false},
                                           ButtonCase{.what = "group faded out", .group_alpha = 0, .clicks = false},
                                           ButtonCase{.what = "group faded low", .group_alpha = 0.1f},
                                           ButtonCase{.what = "inactive", .active = false, .clicks = false}),
                         [](const auto& info) {
                           // Test names may not contain spaces, so "released outside" becomes
                           // released_outside. They must also be unique, so no two cases can share
                           // a description.
                           std::string n = info.param.what;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, AClickFiresOnReleaseNotWhileHeld) {
  auto& b = box("button", Vec2(300, 300), Vec2(200, 80)).add<platform::Button>();
  b.on_click = bind("clicked");
  // No release is lined up yet, so the first check sees the button still held.
  then([](platform::Input& in) { in.touch_down(0, {300, 300}); });
  run();
  EXPECT_TRUE(probe().calls.empty());
  then([](platform::Input& in) { in.touch_up(0, {300, 300}); });
  run();
  EXPECT_EQ(probe().calls, Calls{"clicked"});
}

TEST_F(ControlsTest, ATapSwitchesAToggleAndReportsTheNewState) {
  auto& t = box("toggle", Vec2(300, 300), Vec2(160, 40)).add<platform::Toggle>();
  t.on_value_changed = bind("toggled");
  // The first tap reports "toggled off", so a new toggle starts on, and the second tap brings it
  // back.
  tap({250, 300});
  tap({250, 300});
  run();
  EXPECT_EQ(probe().calls, (Calls{"toggled off", "toggled on"}));
  EXPECT_TRUE(t.is_on());
}

TEST_F(ControlsTest, ASliderFollowsTheDragWhenInteractableOnly) {
  auto& s = box("slider", Vec2(300, 300), Vec2(400, 30)).add<platform::Slider>();
  s.min_value = 0;
  s.max_value = 10;
  // The slider spans x 100 to 500, so ending at 400 gives (400 - 100) / 400 of the range 0 to 10,
  // which is 7.5.
  drag({100, 300}, {400, 300});
  run();
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
  s.interactable = false;
  // This would give 2.5 if the slider still listened.
  drag({100, 300}, {200, 300});
  run();
  EXPECT_FLOAT_EQ(s.value(), 7.5f);
}

// A drop-down centred at (300, 400), 240x40: its open list hangs below, one 40-unit row per entry.
class DropdownTest : public UiTest {
 protected:
  DropdownTest() {
    platform::Object& o = box("dropdown", Vec2(300, 400), Vec2(240, 40));
    dd = &o.add<platform::Dropdown>();
    for (const char* s : {"ZOMBIE", "KNIGHT", "LUMIKA CHAN"}) dd->add_option(s);
    // Adding entries does not update the caption; this call does.
    dd->refresh_shown_value();
    dd->on_value_changed = bind("picked");
  }
  // The centre of an entry's row. The drop-down's lower edge is at y 380, so row 0 is centred at
  // 360 and row 2 at 280.
  static Vec2 row(int i) { return {300, 360 - 40.0f * i}; }
  platform::Dropdown* dd = nullptr;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnAnEntryPicksItAndCloses) {
  tap({300, 400});
  run();
  ASSERT_TRUE(dd->expanded);
  tap(row(2));
  run();
  EXPECT_FALSE(dd->expanded);
  EXPECT_EQ(dd->value(), 2);
  EXPECT_EQ(dd->caption(), "LUMIKA CHAN");
  EXPECT_EQ(probe().calls, Calls{"picked 2"});
}

TEST_F(DropdownTest, ATapOutsideTheOpenListClosesItAndPicksNothing) {
  // Exactly as large as the second row and in the same place, so a tap on row(1) hits both the
  // entry and this button.
  auto& b = box("button_under_list", row(1), Vec2(240, 40)).add<platform::Button>();
  b.on_click = bind("clicked");
  tap({300, 400});
  tap({900, 100});
  run();
  EXPECT_FALSE(dd->expanded);
  // The open list lies over the button: a pick there takes the entry, not the click.
  tap({300, 400});
  tap(row(1));
  run();
  EXPECT_EQ(dd->value(), 1);
  EXPECT_EQ(probe().calls, Calls{"picked 1"});
}

TEST_F(DropdownTest, TheCaptionShowsTheSelectedEntryAfterEntriesAreAddedAndRefreshed) {
  dd->add_option("HELL");
  dd->refresh_shown_value();
  EXPECT_EQ(dd->caption(), "ZOMBIE");
  // Setting the value from code updates the caption without a refresh, and calls on_value_changed
  // just as a tap does.
  dd->set_value(3);
  EXPECT_EQ(dd->caption(), "HELL");
  EXPECT_EQ(probe().calls, Calls{"picked 3"});

  auto& empty = box("empty", Vec2(800, 400), Vec2(240, 40)).add<platform::Dropdown>();
  empty.add_option("COLLECT");
  // Even the first entry stays out of the caption until the refresh.
  EXPECT_EQ(empty.caption(), "");
  empty.refresh_shown_value();
  EXPECT_EQ(empty.caption(), "COLLECT");
}

// The stick covers the left half; its travel is 90 units.
class JoystickTest : public UiTest {
 protected:
  JoystickTest() {
    // The anchors (0, 0) and (0.5, 1) stretch the stick over x 0 to 568 and the full height.
    stick = &rect("stick", Vec2(0), Vec2(0.5f, 1), Vec2(0.5f), Vec2(0), Vec2(0)).add<platform::VirtualJoystick>();
  }
  float horizontal() { return engine().input().get_axis_raw("Horizontal"); }
  float vertical() { return engine().input().get_axis_raw("Vertical"); }
  platform::VirtualJoystick* stick = nullptr;
};

TEST_F(JoystickTest, ADragOnTheLeftHalfFeedsTheAxesUntilReleased) {
  // A touch id other than 0 shows that the stick holds on to the touch that landed on it, whatever
  // its number.
  then([](platform::Input& in) { in.touch_down(3, {200, 200}); });
  // The stick measures from where the touch went down, not from its own centre at (284, 320): 45
  // units to the right, of 90, give 0.5.
  then([](platform::Input& in) { in.touch_move(3, {245, 200}); });
  run(0);
  EXPECT_NEAR(horizontal(), 0.5f, 1e-4f);
  EXPECT_NEAR(vertical(), 0, 1e-4f);
  EXPECT_EQ(stick->touch_id, 3);
  // Still measured from (200, 200), this is 300 units up and none across, so the horizontal axis
  // falls back to 0.
  then([](platform::Input& in) { in.touch_move(3, {200, 500}); });
  run(0);
  EXPECT_NEAR(vertical(), 1, 1e-4f);  // clamped to full travel
  EXPECT_NEAR(horizontal(), 0, 1e-4f);
  // The release sets both axes to 0 and touch_id to -1, which stands for no touch.
  then([](platform::Input& in) { in.touch_up(3, {200, 500}); });
  run(0);
  EXPECT_EQ(horizontal(), 0);
  EXPECT_EQ(vertical(), 0);
  EXPECT_EQ(stick->touch_id, -1);
}

TEST_F(JoystickTest, AStickFadedOutWithTheOtherControlsStillFeedsTheAxes) {
  // An alpha of 0 on a group stops a button's clicks, but must not stop the stick.
  canvas().add<platform::CanvasGroup>().alpha = 0;
  then([](platform::Input& in) { in.touch_down(3, {200, 200}); });
  then([](platform::Input& in) { in.touch_move(3, {245, 200}); });
  run(0);
  EXPECT_NEAR(horizontal(), 0.5f, 1e-4f);
}

TEST_F(JoystickTest, ADragOnTheRightHalfLeavesTheAxesAlone) {
  // x 800 is beyond the stick's right edge at 568, so the touch is not the stick's, however far it
  // moves.
  then([](platform::Input& in) { in.touch_down(0, {800, 200}); });
  then([](platform::Input& in) { in.touch_move(0, {900, 300}); });
  run(0);
  EXPECT_EQ(horizontal(), 0);
  EXPECT_EQ(vertical(), 0);
}

}  // namespace
}  // namespace ui_test
