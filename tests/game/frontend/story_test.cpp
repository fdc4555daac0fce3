/*
 * Checks the timing, wording and sounds of the two typed stories, Opening and Escape, in small
 * scenes written to the test's own folder. open() sets the mode and language, opens the scene and
 * runs the frame in which the story starts; tests then step frames and read the lines as children
 * of the canvas. Times are counted from that first frame at 30 frames a second, so a line due
 * after 2.5 s appears in frame 75.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "front_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/widgets.h"

namespace front_test {

using game::GM;

/// A story scene as shipped: a canvas, the story behaviour with its lead-in clip, and a line template.
class Story : public FrontTest {
 protected:
  void SetUp() override {
    FrontTest::SetUp();
    std::ofstream(root_ / "scenes" / "templates" / "story_line.json")
        << R"({"name": "line", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    // Each scene is named after the story class it holds, so the same string serves open() as
    // scene name and the JSON as component type.
    for (const char* cls : {"Opening", "Escape"})
      write_scene(cls, std::string(R"({"objects": [
        {"name": "Canvas", "components": [{"type": "Canvas"}]},
        {"name": "story", "components": [{"type": "AudioSource", "clip": "typing"},
          {"type": ")") + cls + R"(", "ui_txt": "story_line", "se_enterkey": "enter_key"}]}]})");
    // An empty scene to leave for; with no objects of its own, anything found in it later would
    // have come from the story.
    write_scene("scene_rule");
  }
  /// Opens the scene and runs its first frame, in which the story starts.
  void open(const char* cls, const char* mode, const char* lang) {
    // Mode and language have to be in place before the first frame, because the story starts in
    // it.
    GM::game_mode = mode;
    GM::lang = lang;
    engine().open_scene(cls);
    // Both pointers belong to the scene just opened and are fetched again on each open; after a
    // scene change they must not be used.
    canvas = scene().find("Canvas");
    source = scene().find("story")->get<platform::AudioSource>();
    frames(1);
  }
  /// The texts of the lines on the canvas, in order.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    // The canvas starts without children and receives only lines made from the template, so each
    // child has a Text.
    for (platform::Object* o : canvas->children()) out.push_back(o->get<platform::Text>()->text());
    return out;
  }
  platform::Object* canvas = nullptr;
  platform::AudioSource* source = nullptr;
};

TEST_F(Story, LinesAppearEveryTwoAndAHalfSecondsOneBelowTheOtherAfterALeadIn) {
  open("Opening", "collect", "jp");
  std::vector<int> shown_at;  // frame of each new line, counted from the start
  std::vector<int> lead_in_at;
  bool was_playing = false;
  // 900 frames are 30 s, ten more than the last line needs, so a ninth line would be caught.
  for (int frame = 1; frame <= 30 * 30; ++frame) {
    const std::size_t before = canvas->children().size();
    frames(1);
    if (canvas->children().size() > before) {
      shown_at.push_back(frame);
      // The enter key cuts the lead-in off.
      EXPECT_FALSE(source->is_playing()) << frame;
      EXPECT_EQ(source->one_shots_playing(), 1) << frame;
    }
    // Only the change from silent to playing is recorded. The first lead-in falls in frame 30, 45
    // frames or 1.5 s before the line in frame 75.
    if (source->is_playing() && !was_playing) lead_in_at.push_back(frame);
    was_playing = source->is_playing();
  }
  // 2.5 s after the start and then every 2.5 s to 20 s, at 30 frames a second; a lead-in 1.5 s before each.
  EXPECT_THAT(shown_at, ::testing::ElementsAre(75, 150, 225, 300, 375, 450, 525, 600));
  EXPECT_THAT(lead_in_at, ::testing::ElementsAre(30, 105, 180, 255, 330, 405, 480, 555));
  ASSERT_EQ(canvas->children().size(), 8u);
  for (int i = 0; i < 8; ++i) {
    const platform::Vec3 p = canvas->children()[i]->transform().local_position();
    // Each line sits 25 units below the one before: the first at y -20, the fourth at -95.
    EXPECT_EQ(p, platform::Vec3(20, -20 - 25 * i, 0)) << i;
  }
  EXPECT_THAT(lines(), ::testing::ElementsAre("「金儲けをしないか？」", "ある日知人から連絡がきた",
                                              "山奥の無人の館にお金がそのまま残されているそうだ",
                                              "少し怪しい話だがどうするか…", "「本当にあるのか？」",
                                              "「もし君がいらないなら他の人に連絡するつもりだが？」",
                                              "なるほど、そうきたか", "「わかった、場所を教えてくれ」"));
  // The story does not change the scene by itself, even ten seconds after its last line.
  EXPECT_EQ(scene().name(), "Opening");
}

TEST_F(Story, TheModeAndTheLanguageChooseTheTable) {
  struct Case {
    const char* scene;
    const char* mode;
    const char* lang;
    int line;
    const char* text;
  };
  // Daylight shares the collect story, and the rows with an empty language or "EN" show English
  // text just as "en" does.
  const Case cases[] = {
      {"Opening", "collect", "en", 0, "\"Do not you want to make money?\""},
      {"Opening", "daylight", "jp", 0, "「金儲けをしないか？」"},
      {"Opening", "daylight", "", 2, "It seems that money is left intact in an unmanned palace in the mountains"},
      {"Opening", "help", "jp", 1, "記載の場所に我々が所有する館がある"},
      {"Opening", "help", "en", 0, "I have something I'd like to ask you"},
      {"Opening", "bomb", "jp", 0, "館が見えてきた"},
      {"Opening", "bomb", "EN", 2, "I would like you to set up the bomb in the case I handed over"},
      {"Escape", "collect", "jp", 1, "あの化物たちは一体…"},
      {"Escape", "daylight", "en", 1, "What is that monster ..."},
      {"Escape", "help", "jp", 5, "…"},
      {"Escape", "help", "en", 5, "..."},
      {"Escape", "bomb", "jp", 0, "ほどなくして館は跡形もなく消滅した"},
      {"Escape", "bomb", "en", 2, "As usual"},
  };
  for (const Case& c : cases) {
    open(c.scene, c.mode, c.lang);
    seconds(2.5f * static_cast<float>(c.line + 1));
    const auto shown = lines();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.line + 1)) << c.scene << " " << c.mode;
    EXPECT_EQ(shown.back(), c.text) << c.scene << " " << c.mode << " " << c.lang;
  }
}

TEST_F(Story, TheLastLinesOfEachStoryCloseIt) {
  open("Escape", "bomb", "en");
  // 20 s are 600 frames, the moment an eighth line is due.
  seconds(20);
  EXPECT_EQ(lines().back(), "I feel like I have been seen by someone since then");
  open("Opening", "help", "jp");
  seconds(20);
  EXPECT_EQ(lines().back(), "館から戻ったら会おう");
}

TEST_F(Story, AnUnknownModeShowsNothingAndPlaysNothing) {
  for (const char* cls : {"Opening", "Escape"}) {
    open(cls, "", "jp");
    for (int i = 0; i < 30 * 25; ++i) {
      frames(1);
      // Checked in each frame, since a lead-in that began and ended between two checks would go
      // unnoticed.
      ASSERT_FALSE(source->is_playing()) << cls << " " << i;
    }
    EXPECT_TRUE(canvas->children().empty()) << cls;
  }
}

TEST_F(Story, TheSequenceStandsStillWhileTimeIsFrozen) {
  open("Opening", "bomb", "en");
  seconds(2);
  // 60 of the 75 frames before the first line have passed. The 300 frozen frames must add nothing,
  // so 14 more make 74 and leave the canvas empty, and the fifteenth brings the line.
  engine().time().time_scale = 0;
  frames(300);
  EXPECT_TRUE(canvas->children().empty());
  engine().time().time_scale = 1;
  frames(14);
  EXPECT_TRUE(canvas->children().empty());
  frames(1);
  EXPECT_EQ(lines().size(), 1u);
}

TEST_F(Story, LeavingEarlyEndsTheSequenceWithItsScene) {
  open("Opening", "collect", "en");
  seconds(6);
  // After 180 frames the lines of frames 75 and 150 are there and the third, due in frame 225, is
  // still pending.
  ASSERT_EQ(lines().size(), 2u);
  engine().load_scene("scene_rule");
  frames(1);
  ASSERT_EQ(scene().name(), "scene_rule");
  // Long enough for the rest of the story to have run out, had it outlived its scene.
  seconds(25);
  EXPECT_TRUE(scene().objects().empty());
}

}  // namespace front_test
