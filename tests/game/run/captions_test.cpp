/*
 * Checks which playing sounds become caption lines, how they are worded and ordered, and how the
 * label on screen follows them. The first tests pass hand-written sounds straight to lines_for
 * with a fixed listener, so they need no engine or scene. The last one runs real audio sources in
 * a scene and steps a frame after each change, because the label catches up only when the scene is
 * stepped. The language is static state, so tests set it before asking for lines.
 */
#include <gmock/gmock.h>

#include "game/run/game_fixture.h"
#include "options/options.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"
#include "run/captions.h"
#include "state/gm.h"

namespace game_test {

using ::testing::ElementsAre;

// The listener stands at the origin with the ear 1.6 up, facing +z (+x is to the right).
const platform::Vec3 kEar{0, 1.6f, 0};
// The identity rotation, with w first.
const platform::Quat kFacing{1, 0, 0, 0};

std::vector<std::string> heard(const std::vector<platform::PlayingSound>& sounds) {
  return game::Captions::lines_for(sounds, kEar, kFacing);
}

TEST(Captions, NameWhatMattersWithItsSideNearestFirst) {
  game::GM::lang = "en";
  struct Case {
    // The clip name and position come first. The first flag is false for the sounds that have no
    // place in the scene, such as the heartbeat, and the second is true for a muted source.
    platform::PlayingSound sound;
    const char* line;  // empty: nothing is said
  };
  // The larger horizontal offset picks the side: 5 to the left against 0.5 forward is left, while
  // 1 to the right against 6 back is behind. A muted voice is still reported as footsteps when it
  // is a floor away, here 3.2 up or down.
  const Case cases[] = {
      {{"voice_zombie", {-5, 0, 0.5f}, true, false}, "[Groaning, left]"},
      {{"voice_knight", {1, 0, -6}, true, false}, "[Laughter, behind]"},
      {{"voice_lumika", {2, 0, 8}, true, false}, "[A girl's voice, ahead]"},
      {{"voice_zombie", {3, 3.2f, 2}, true, true}, "[Footsteps above]"},  // muted on the floor above
      {{"voice_zombie", {3, -3.2f, 2}, true, true}, "[Footsteps below]"},
      {{"voice_zombie", {0, 0, 20}, true, false}, ""},                   // too far to hear
      {{"voice_zombie", {1, 0, 3}, true, true}, ""},                     // muted on this floor
      {{"door_break", {4, 1, 1}, true, false}, "[A door breaks, right]"},
      {{"heartbeat", {0, 0, 0}, false, false}, ""},  // the heart always beats: said only with an enemy near
      {{"explosion", {0, 0, 0}, false, false}, "[Explosion]"},
      {{"footsteps", {0, 0, 0}, false, false}, ""},                      // the player's own steps
  };
  // Each sound is judged alone here, so the heartbeat yields nothing. In the mixed list below the
  // loop enemy voices accompany it, so it is said and comes first. The knight at 3 and the door at
  // 6 fill the other two lines, leaving no room for the zombies at 9 and 12.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound.clip);
    const auto lines = heard({c.sound});
    if (*c.line) EXPECT_THAT(lines, ElementsAre(c.line));
    else EXPECT_TRUE(lines.empty());
  }
  // Nearest first, three lines at most, a line said once.
  EXPECT_THAT(heard({{"voice_zombie", {0, 0, 12}, true, false}, {"heartbeat", {}, false, false},
                     {"voice_knight", {-3, 0, 0}, true, false}, {"voice_zombie", {0, 0, 9}, true, false},
                     {"door_break", {6, 0, 0}, true, false}}),
              ElementsAre("[Heart pounding]", "[Laughter, left]", "[A door breaks, right]"));
}

TEST(Captions, SpeakJapaneseInJapanese) {
  game::GM::lang = "jp";
  EXPECT_THAT(heard({{"voice_zombie", {-5, 0, 0}, true, false}}), ElementsAre("［うめき声・左］"));
  EXPECT_THAT(heard({{"voice_knight", {0, -3, 2}, true, true}}), ElementsAre("［下の階で足音］"));
  // The language outlives this test, so it goes back to English for those that follow.
  game::GM::lang = "en";
}

class CaptionLabel : public GameTest {};

TEST_F(CaptionLabel, ShowsWhatPlaysOnlyWhileCaptionsAreOn) {
  game::GM::reset();
  game::GM::lang = "en";
  // The camera stands at the same ear position as in the tests above, so the zombie at z = 6 is
  // straight ahead.
  object("cam", "MainCamera", kEar).add<platform::Camera>();
  platform::Object& label = object("captions");
  auto& band = label.add<platform::Image>();  // the dark band behind the lines
  band.set_enabled(false);
  auto& box = label.add<platform::RectTransform>();
  auto& text = label.add<platform::Text>();
  // The captions component joins last, when the image, box and text it works with are already on
  // the object.
  add<game::Captions>(label);
  platform::Object& heart = object("heart");
  auto& beat = heart.add<platform::AudioSource>();
  beat.set_clip(engine().audio().clip("heartbeat"));
  beat.play();
  platform::Object& zombie = object("zombie", "Enemy", {0, 0, 6});
  auto& voice = zombie.add<platform::AudioSource>();
  voice.set_clip(engine().audio().clip("voice_zombie"));
  // A full spatial blend gives the voice a place, and with it the word "ahead". The heartbeat
  // source is left without one.
  voice.set_spatial_blend(1);
  voice.play();
  frames(1);
  EXPECT_EQ(text.text(), "") << "captions are off by default";
  EXPECT_FALSE(band.enabled());
  game::Options::captions = true;
  frames(1);
  EXPECT_EQ(text.text(), "[Heart pounding]\n[Groaning, ahead]");
  EXPECT_TRUE(band.enabled());
  // The height is copied because the box is resized in place once the heartbeat stops and one line
  // remains.
  const float two_lines = box.size_delta.y;
  beat.stop();
  frames(1);
  EXPECT_EQ(text.text(), "[Groaning, ahead]");
  EXPECT_LT(box.size_delta.y, two_lines) << "the band fits its lines";
  voice.stop();
  frames(1);
  EXPECT_EQ(text.text(), "");
  EXPECT_FALSE(band.enabled());
  game::GM::reset();
}

}  // namespace game_test
