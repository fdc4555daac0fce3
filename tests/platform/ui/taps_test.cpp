/*
 * Checks which object a touch ends up tapping. TapTest feeds its own Input and PointerRouter by
 * hand: press() plays a touch as three frames, and each frame lays out the canvas, routes the
 * touches and lets pick() find a ball for the router. EngineTapTest queues touches with the
 * fixture's tap() and has the engine do all of this against colliders once run() steps it. In
 * both, the probe's list of calls tells what was reached.
 */
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_layout.h"
#include "platform/ui/pointer_router.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using platform::Vec2;
using platform::Vec3;
using Calls = std::vector<std::string>;

constexpr Vec2 kScreen{1136, 640};

// Two balls in front of the main camera; a pick is the nearest ball along the camera's ray.
class TapTest : public UiTest {
 protected:
  // The base fixture is complete by now, so the scene and the probe that bind() refers to exist.
  // Both balls lie six units ahead, two to either side.
  TapTest() {
    platform::Object& eye = scene().create("Main Camera");
    eye.set_tag("MainCamera");
    eye.add<platform::Camera>();
    left = &ball("left", {-2, 0, 6});
    right = &ball("right", {2, 0, 6});
    left->tap_binding() = bind("tapped");
    right->tap_binding() = bind("other");
  }
  platform::Object& ball(const std::string& name, Vec3 at) {
    platform::Object& o = scene().create(name);
    o.transform().set_position(at);
    return o;
  }
  platform::Object* pick(Vec2 at) {
    platform::Camera* cam = platform::Camera::main(scene());
    const platform::Ray ray = cam->screen_point_to_ray(at, kScreen);
    for (platform::Object* o : {left, right}) {
      // Taking away the part of the offset that runs along the ray leaves the ball's distance from
      // it, given a direction of length one. Under 0.8 is a hit, and left is tried before right.
      const Vec3 to = o->transform().position() - ray.origin;
      const float along = glm::dot(to, ray.direction);
      if (glm::length(to - along * ray.direction) < 0.8f) return o;
    }
    return nullptr;
  }
  Vec2 on_screen(const platform::Object& o) {
    return Vec2(platform::Camera::main(scene())->world_to_screen_point(o.transform().position(), kScreen));
  }
  // One frame of the router, with the input's touches as a script step leaves them.
  void frame(const std::function<void(platform::Input&)>& step) {
    // The order matters: begin_frame opens the new frame before the step changes the touches, and
    // the router then sees the result with a layout built for this same frame.
    input.begin_frame();
    step(input);
    router.route(platform::CanvasLayout::build(scene(), kScreen), input.touches(),
                 [this](Vec2 at) { return pick(at); }, input);
  }
  void press(Vec2 from, Vec2 via, Vec2 to) {
    frame([&](platform::Input& in) { in.touch_down(1, from); });
    frame([&](platform::Input& in) { in.touch_move(1, via); });
    frame([&](platform::Input& in) { in.touch_up(1, to); });
  }

  platform::Input input;
  platform::PointerRouter router;
  platform::Object* left = nullptr;
  platform::Object* right = nullptr;
};

TEST_F(TapTest, ATapReachesTheObjectUnderThePointAndAMissReachesNothing) {
  const Vec2 at = on_screen(*left);
  press(at, at, at);
  EXPECT_EQ(probe().calls, Calls{"tapped"});
  // This point is level with neither ball: both sit at mid-height, y 320. The unchanged list shows
  // that nothing was called.
  press({568, 600}, {568, 600}, {568, 600});
  EXPECT_EQ(probe().calls, Calls{"tapped"});
}

TEST_F(TapTest, ATouchThatMovesOrEndsOnAnotherObjectIsNoTap) {
  const Vec2 a = on_screen(*left), b = on_screen(*right);
  // Neither ball may answer, not the one pressed nor the one released on.
  press(a, a, b);
  press(a, a + Vec2(30, 0), a);  // dragged away and back: a look-around, not a tap
  EXPECT_EQ(probe().calls, Calls{});
  press(a, a + Vec2(4, 0), a + Vec2(4, 0));  // a few pixels of wobble still tap
  EXPECT_EQ(probe().calls, Calls{"tapped"});
}

TEST_F(TapTest, UiUnderThePointerTakesTheTapFirst) {
  const Vec2 at = on_screen(*left);
  // At the reference screen size, canvas units equal pixels, so a point from on_screen can serve
  // as a box centre. The image has no action of its own and still has to swallow the tap.
  platform::Object& cover = box("cover", at, Vec2(60, 60));
  auto& img = cover.add<platform::Image>();
  auto& button = box("button", on_screen(*right), Vec2(60, 60)).add<platform::Button>();
  button.on_click = bind("clicked");

  press(at, at, at);
  EXPECT_EQ(probe().calls, Calls{});
  img.raycast_target = false;  // a picture that lets taps through
  press(at, at, at);
  EXPECT_EQ(probe().calls, Calls{"tapped"});
  const Vec2 b = on_screen(*right);
  press(b, b, b);
  // The button covers the right ball, whose own call would have been recorded as "other".
  EXPECT_EQ(probe().calls, (Calls{"tapped", "clicked"}));
}

TEST_F(TapTest, ATapThroughTheJoystickAreaStillReachesTheObject) {
  rect("stick", Vec2(0), Vec2(0.5f, 1), Vec2(0.5f), Vec2(0), Vec2(0)).add<platform::VirtualJoystick>();
  const Vec2 at = on_screen(*left);
  // The stick covers the left half of the screen; a ball outside it would make this test prove
  // nothing.
  ASSERT_LT(at.x, kScreen.x / 2);
  press(at, at, at);
  EXPECT_EQ(probe().calls, Calls{"tapped"});
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Through the engine: a camera at the origin looking along +z and real colliders.
class EngineTapTest : public UiTest {
 protected:
  EngineTapTest() {
    platform::Object& eye = scene().create("Main Camera");
    eye.set_tag("MainCamera");
    eye.add<platform::Camera>();
  }
  platform::Object& solid(const std::string& name, platform::Vec3 at, int layer, bool trigger,
                          const std::string& op) {
    platform::Object& o = scene().create(name);
    o.set_layer(layer);
    o.transform().set_position(at);
    auto& c = o.add<platform::BoxCollider>();
    c.set_trigger(trigger);
    o.tap_binding() = bind(op);
    return o;
  }
};

TEST_F(EngineTapTest, ATapPassesTriggerZonesAndReachesThePickUpBehindThem) {
  // Both boxes are triggers on the ray through the screen's centre, and the zone is nearer; what
  // differs is the layer, 9 against 10.
  solid("zone", {0, 0, 3}, 9, true, "other");
  solid("item", {0, 0, 6}, 10, true, "tapped");
  tap({568, 320});
  run();
  EXPECT_EQ(probe().calls, Calls{"tapped"});
}

TEST_F(EngineTapTest, ATapOnEmptySpaceOrBehindAWallReachesNothingBehind) {
  solid("wall", {0, 0, 4}, 0, false, "clicked");
  solid("item", {0, 0, 6}, 10, true, "tapped");
  // The corner tap comes first and adds no call, so the single "clicked" belongs to the wall.
  tap({20, 20});
  tap({568, 320});
  run();
  EXPECT_EQ(probe().calls, Calls{"clicked"});
}

}  // namespace
}  // namespace ui_test
