/*
 * Checks the step that turns a scene into a flat list of nodes with screen rectangles, scale,
 * alpha and interactable state. Each test sets up rectangles through the fixture, calls
 * CanvasLayout::build for a screen size and perhaps insets, then looks objects up in the result
 * with node_of. Expected rectangles are in screen pixels with y pointing up. The later tests check
 * which objects get a node, in what order canvases come and what groups pass down.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_layout.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using platform::UiNode;
using platform::UiRect;
using platform::Vec2;

// Finds a node by the object's address. The result refers into nodes, so the list has to outlive
// its use. An object without a node throws, which fails the test with the object's name.
const UiNode& node_of(const std::vector<UiNode>& nodes, const platform::Object& o) {
  for (auto& n : nodes)
    if (n.object == &o) return n;
  throw std::runtime_error("no node for " + o.name());
}

// The tolerance of a thousandth of a pixel absorbs float rounding from scales such as 1059 / 640.
void expect_rect(const UiRect& got, UiRect want) {
  EXPECT_NEAR(got.min.x, want.min.x, 1e-3f);
  EXPECT_NEAR(got.min.y, want.min.y, 1e-3f);
  EXPECT_NEAR(got.max.x, want.max.x, 1e-3f);
  EXPECT_NEAR(got.max.y, want.max.y, 1e-3f);
}

UiRect times(UiRect r, float k) { return {r.min * k, r.max * k}; }

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchoredRectanglesFollowTheWindowAtTwiceTheSizeAndOnAWiderScreen) {
  struct Case {
    platform::Object* object;
    UiRect at_reference;  // 1136x640
    UiRect on_wide;       // 1600x640: same scale, the canvas grows sideways
  };
  // These two stand before the table because centre is the parent of a later row and scaled needs
  // its local scale set first.
  platform::Object& centre = rect("centre", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(300, 100));
  platform::Object& scaled = rect("scaled", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0, 100), Vec2(100, 100));
  scaled.transform().set_local_scale({0.5f, 0.5f, 1});
  // The strip shows stretching: its anchors span the full width and size_delta adds to that span,
  // so it is 1136 - 40 = 1096 wide, from 20 to 1116, and 1560 wide on the 1600 screen. The scaled
  // box has its pivot at (568, 420) and half of 100 units a side, which gives 543 to 593 and 395
  // to 445.
  const Case cases[] = {
      {&rect("bottom_left", Vec2(0), Vec2(0), Vec2(0), Vec2(20, 30), Vec2(100, 50)),
       {{20, 30}, {120, 80}}, {{20, 30}, {120, 80}}},
      {&rect("top_right", Vec2(1), Vec2(1), Vec2(1), Vec2(-10, -10), Vec2(200, 60)),
       {{926, 570}, {1126, 630}}, {{1390, 570}, {1590, 630}}},
      {&rect("bottom_strip", Vec2(0), Vec2(1, 0), Vec2(0.5f, 0), Vec2(0), Vec2(-40, 80)),
       {{20, 0}, {1116, 80}}, {{20, 0}, {1580, 80}}},
      {&centre, {{418, 270}, {718, 370}}, {{650, 270}, {950, 370}}},
      {&rect("inset_child", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(-20, -20), &centre),
       {{428, 280}, {708, 360}}, {{660, 280}, {940, 360}}},
      // Scaled about its pivot, as a pulsing heart is.
      {&scaled, {{543, 395}, {593, 445}}, {{775, 395}, {825, 445}}},
  };
  const auto reference = platform::CanvasLayout::build(scene(), {1136, 640});
  const auto doubled = platform::CanvasLayout::build(scene(), {2272, 1280});
  const auto wide = platform::CanvasLayout::build(scene(), {1600, 640});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object->name());
    expect_rect(node_of(reference, *c.object).rect, c.at_reference);
    expect_rect(node_of(doubled, *c.object).rect, times(c.at_reference, 2));
    expect_rect(node_of(wide, *c.object).rect, c.on_wide);
  }
}

TEST_F(LayoutTest, AShorterScreenScalesTheCanvasDownAndKeepsItCentred) {
  // 1136x320: half the height, so half the scale; the canvas is 2272 units wide.
  platform::Object& centre = rect("centre", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(300, 100));
  const auto nodes = platform::CanvasLayout::build(scene(), {1136, 320});
  EXPECT_FLOAT_EQ(node_of(nodes, centre).canvas_scale, 0.5f);
  // 300 x 100 units at scale 0.5 are 150 x 50 pixels around the screen's centre (568, 160).
  expect_rect(node_of(nodes, centre).rect, {{493, 135}, {643, 185}});
}

TEST_F(LayoutTest, ControlsStayInsideThePhonesSafeAreaWhileABackgroundReachesEveryEdge) {
  // A 2340x1080 phone (19.5:9) with a notch of 88 px on the left and a bar of 21 px at the bottom.
  platform::Object& left = rect("left_edge", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(10, 0), Vec2(100, 60));
  platform::Object& bottom = rect("bottom_right", Vec2(1, 0), Vec2(1, 0), Vec2(1, 0), Vec2(0), Vec2(120, 120));
  platform::Object& centre = rect("centre", Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(300, 100));
  platform::Object& backdrop = rect("backdrop", Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  // With anchors from 0 to 1 and no size_delta the backdrop fills its area; this flag makes that
  // area the whole screen instead of the safe part.
  backdrop.get<platform::RectTransform>()->ignore_safe_area = true;
  const platform::ScreenInsets notch{88, 0, 0, 21};
  const auto nodes = platform::CanvasLayout::build(scene(), {2340, 1080}, notch);
  const float k = (1080.0f - 21) / 640;  // the reference height fills the safe height
  EXPECT_FLOAT_EQ(node_of(nodes, centre).canvas_scale, k);
  // The safe area starts at (88, 21) and measures 2340 - 88 = 2252 by 1080 - 21 = 1059 pixels.
  // Offsets in units are multiplied by k and then added to its edges or its middle.
  expect_rect(node_of(nodes, left).rect, {{88 + 10 * k, 21 + (1059 - 60 * k) / 2}, {88 + 110 * k, 21 + (1059 + 60 * k) / 2}});
  expect_rect(node_of(nodes, bottom).rect, {{2340 - 120 * k, 21}, {2340, 21 + 120 * k}});
  expect_rect(node_of(nodes, centre).rect,
              {{88 + (2252 - 300 * k) / 2, 21 + (1059 - 100 * k) / 2}, {88 + (2252 + 300 * k) / 2, 21 + (1059 + 100 * k) / 2}});
  expect_rect(node_of(nodes, backdrop).rect, {{0, 0}, {2340, 1080}});
  // Without insets (a desktop) the same layout uses the whole screen.
  expect_rect(node_of(platform::CanvasLayout::build(scene(), {2340, 1080}), left).rect,
              {{10 * 1080.0f / 640, 540 - 30 * 1080.0f / 640}, {110 * 1080.0f / 640, 540 + 30 * 1080.0f / 640}});
}

TEST_F(LayoutTest, InactiveObjectsAndEverythingUnderThemAreLeftOut) {
  platform::Object& hidden = box("hidden", Vec2(100), Vec2(50));
  platform::Object& child = box("child", Vec2(10), Vec2(5), &hidden);
  platform::Object& shown = box("shown", Vec2(300), Vec2(50));
  // The child stays active itself, so its absence below comes from its parent alone.
  hidden.set_active(false);
  const auto nodes = platform::CanvasLayout::build(scene(), {1136, 640});
  auto has = [&](const platform::Object& o) {
    return std::any_of(nodes.begin(), nodes.end(), [&](const UiNode& n) { return n.object == &o; });
  };
  EXPECT_FALSE(has(hidden));
  EXPECT_FALSE(has(child));
  EXPECT_TRUE(has(shown));
}

TEST_F(LayoutTest, CanvasesComeInSortOrderAndGroupsMultiplyAlphaAndInteractableDownTheTree) {
  platform::Object& front = scene().create("front");
  front.add<platform::Canvas>().sort_order = 5;
  platform::Object& back = scene().create("back");
  back.add<platform::Canvas>().sort_order = -1;
  platform::Object& outer = box("outer", Vec2(100), Vec2(50));
  outer.add<platform::CanvasGroup>().alpha = 0.5f;
  platform::Object& inner = box("inner", Vec2(10), Vec2(5), &outer);
  auto& g = inner.add<platform::CanvasGroup>();
  g.alpha = 0.4f;
  g.interactable = false;
  platform::Object& leaf = box("leaf", Vec2(1), Vec2(1), &inner);

  const auto nodes = platform::CanvasLayout::build(scene(), {1136, 640});
  std::vector<std::string> canvases;
  for (auto& n : nodes)
    if (n.object->get<platform::Canvas>()) canvases.push_back(n.object->name());
  // The fixture's own canvas was created first and front before back, so neither creation order
  // nor its reverse gives this result.
  EXPECT_EQ(canvases, (std::vector<std::string>{"back", "Canvas", "front"}));
  // 0.5 x 0.4 = 0.2: the leaf has no group of its own and takes the product of those above it.
  // Interactable goes down the same way, but inner's false does not reach up to outer.
  EXPECT_FLOAT_EQ(node_of(nodes, leaf).alpha, 0.2f);
  EXPECT_FALSE(node_of(nodes, leaf).interactable);
  EXPECT_TRUE(node_of(nodes, outer).interactable);
}

}  // namespace
}  // namespace ui_test
