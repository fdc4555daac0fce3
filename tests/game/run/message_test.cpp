/*
 * Checks the course of one banner showing: the text is set at once, the alpha rises over half a
 * second, holds, then falls until the object goes inactive two seconds after the call. The fixture
 * builds the banner with its text and canvas group, then adds the message component that drives
 * it. Each test calls setMessage, steps frames of a thirtieth of a second and reads the alpha, the
 * text and the active flag.
 */
#include "game/run/game_fixture.h"
#include "platform/ui/widgets.h"
#include "run/message.h"

namespace game_test {

class MessageTest : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    banner = &object("message");
    text = &banner->add<platform::Text>();
    group = &banner->add<platform::CanvasGroup>();
    // Starting fully clear means that a nonzero alpha seen later must come from the fade.
    group->alpha = 0;
    message = &add<game::Message>(*banner);
    frames(1);
  }
  platform::Object* banner = nullptr;
  platform::Text* text = nullptr;
  platform::CanvasGroup* group = nullptr;
  game::Message* message = nullptr;
};

TEST_F(MessageTest, AShowingFadesInForHalfASecondHoldsAndEndsTwoSecondsAfterTheCall) {
  message->setMessage("Found me!");
  EXPECT_EQ(text->text(), "Found me!");
  EXPECT_TRUE(banner->active_self());
  frames(1);
  EXPECT_GT(group->alpha, 0);
  EXPECT_LT(group->alpha, 1);
  frames(14);  // 0.5 s
  EXPECT_FLOAT_EQ(group->alpha, 1);
  frames(28);  // 1.43 s: still holding
  EXPECT_FLOAT_EQ(group->alpha, 1);
  frames(4);  // 1.57 s: fading out
  EXPECT_LT(group->alpha, 1);
  EXPECT_TRUE(banner->active_self());
  frames(10);  // 1.9 s
  EXPECT_TRUE(banner->active_self());
  frames(3);  // 2.0 s
  EXPECT_FALSE(banner->active_self());
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(MessageTest, ACallDuringAShowingOnlyReplacesTheText) {
  message->setMessage("HELP! HELP!");
  seconds(1);
  message->setMessage("I set a bomb");
  EXPECT_EQ(text->text(), "I set a bomb");
  EXPECT_FLOAT_EQ(group->alpha, 1);  // no new fade-in
  // 30 frames have passed, so 27 more make 57 of the 60. Had the second call restarted the
  // showing, the banner would still be active after the last 3.
  frames(27);                        // 1.9 s after the first call
  EXPECT_TRUE(banner->active_self());
  frames(3);  // 2.0 s after the first call: the one showing is over
  EXPECT_FALSE(banner->active_self());
  EXPECT_EQ(text->text(), "I set a bomb");
}

TEST_F(MessageTest, ACallAfterAShowingEndedStartsAFullNewOne) {
  message->setMessage("OH GOD...");
  seconds(2);
  ASSERT_FALSE(banner->active_self());
  message->setMessage("Thank You!");
  EXPECT_TRUE(banner->active_self());
  frames(57);  // 1.9 s
  EXPECT_TRUE(banner->active_self());
  frames(3);
  EXPECT_FALSE(banner->active_self());
}

}  // namespace game_test
