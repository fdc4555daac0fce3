// The bot's look finger finds out how far a pixel of drag turns the view, which the look's
// sensitivity, the window's size and the frame rate all change: after a few drags it turns by
// what it means to, whatever the feel.
#include <gtest/gtest.h>

#include <cmath>

#include "bot/fingers.h"
#include "platform/input/input.h"

namespace {

// The horizontal pixels the look finger moved this frame.
float dragged(const platform::Input& in) {
  float x = 0;
  for (const platform::Touch& t : in.touches()) x += t.delta.x;
  return x;
}

TEST(Fingers, LearnsHowFarAPixelTurnsTheViewAndThenTurnsAsMeant) {
  // Degrees per pixel: a big window or a low sensitivity, the plain feel at 30 frames a second, a quick feel.
  for (const float degrees_per_pixel : {0.04f, 0.1633f, 0.7f}) {
    platform::Input in;
    bot::Fingers fingers;
    float yaw = 0;
    float last_turn = 0;
    for (int frame = 0; frame < 12; ++frame) {
      in.begin_frame();
      fingers.begin_frame(in);
      fingers.feel(yaw);
      fingers.turn(in, {5, 0});
      // The game turns the view by the pixels dragged.
      last_turn = dragged(in) * degrees_per_pixel;
      yaw = std::remainder(yaw + last_turn, 360.0f);
    }
    EXPECT_NEAR(last_turn, 5, 0.05) << degrees_per_pixel << " degrees a pixel";
  }
}

}  // namespace
