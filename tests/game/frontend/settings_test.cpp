/*
 * Covers two settings features that work across frames. Escape on Android opens a quit question
 * whose answer arrives later through a callback, and the sound toggles write flags in GM that a
 * driver component copies into the audio mixer. Both need frames to run: a key press is noticed by
 * polling, and a flag is not heard until the driver's next update. Each fixture's open() sets the
 * state first, then builds the scene and runs a frame to start it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "front_fixture.h"
#include "frontend/am.h"
#include "frontend/android_back_key.h"
#include "frontend/sound_toggle.h"
#include "platform/audio/audio_system.h"
#include "platform/core/app.h"
#include "platform/dialog/scripted_dialog.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/widgets.h"

namespace front_test {

using game::GM;
using ::testing::ElementsAre;

/// A scene with the back-key watcher, a scripted quit dialog and a hand on the Escape key.
class BackKey : public FrontTest {
 protected:
  // The platform is part of the configuration, so it is set before the engine is built. Every call
  // makes a new engine and a new dialog, so events from an earlier call are gone.
  void open(platform::Platform platform, const char* lang) {
    config_.platform = platform;
    make_engine();
    auto d = std::make_unique<platform::ScriptedDialog>();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
    // engine owns the dialog from then on.
    dialog = d.get();
    engine().set_dialog(std::move(d));
    // Runs once in each frame. A press lasts a single frame: the flag is cleared at once, so the
    // next frame releases the key.
    engine().add_input_source([this](platform::Input& in) {
      if (press) in.key_down("escape");
      else in.key_up("escape");
      press = false;
    });
    GM::lang = lang;
    make("watcher").add<game::AndroidBackKey>();
    frames(1);
  }
  void press_escape() {
    // The first frame holds the key down and the second releases it, so a later call counts as a
    // new press rather than the same key still held.
    press = true;
    frames(1);
    frames(1);
  }
  platform::ScriptedDialog* dialog = nullptr;
  bool press = false;
};

TEST_F(BackKey, OnADesktopEscapeIsIgnored) {
  open(platform::Platform::Desktop, "en");
  press_escape();
  EXPECT_TRUE(dialog->events().empty());
  EXPECT_FALSE(engine().app().quit_requested());
}

TEST_F(BackKey, OnAndroidItAsksInTheLanguageWithEnglishButtons) {
  open(platform::Platform::Android, "jp");
  press_escape();
  EXPECT_THAT(dialog->events(), ElementsAre("labels: Yes, No, Close", "select: アプリを終了しますか？"));

  // "fr" has no text of its own and falls back to English; the button labels are English in either
  // case.
  open(platform::Platform::Android, "fr");
  press_escape();
  EXPECT_THAT(dialog->events(), ElementsAre("labels: Yes, No, Close", "select: Quit the application?"));
}

TEST_F(BackKey, NoLogsFalseAndTheGameGoesOn) {
  open(platform::Platform::Android, "en");
  GM::have_coin = 77;
  press_escape();
  dialog->answer(false);
  EXPECT_THAT(engine().log().lines(), ElementsAre("result:False"));
  EXPECT_FALSE(engine().app().quit_requested());
  // The balance of 77 was set but never stored, so answering No does not save the game.
  EXPECT_FALSE(engine().prefs().has("have_coin"));
  // Asking again works.
  press_escape();
  // A question adds two events, the labels and the text, so two questions account for four of the
  // five.
  EXPECT_EQ(dialog->events().size(), 5u);
}

TEST_F(BackKey, YesLogsTrueAndQuits) {
  open(platform::Platform::Android, "en");
  press_escape();
  dialog->answer(true);
  EXPECT_THAT(engine().log().lines(), ElementsAre("result:True"));
  EXPECT_TRUE(engine().app().quit_requested());
}

TEST_F(BackKey, AnAnswerAfterTheSceneIsGoneStillArrives) {
  open(platform::Platform::Android, "en");
  write_scene("next");
  press_escape();
  // The question is still open when the scene changes and the watcher goes with it. The answer
  // must therefore not rely on that component being alive.
  engine().load_scene("next");
  frames(1);
  dialog->answer(true);
  EXPECT_THAT(engine().log().lines(), ElementsAre("result:True"));
  EXPECT_TRUE(engine().app().quit_requested());
}

/// The three sound toggles, bound to their flags as a scene binds them, and the mixer driver.
class SoundSwitches : public FrontTest {
 protected:
  // The flags come before the scene because each toggle takes its first position from its flag as
  // it starts.
  void open(bool bgm, bool se, bool voice) {
    GM::onBgm = bgm;
    GM::onSe = se;
    GM::onVoice = voice;
    write_scene("settings", R"({"objects": [
      {"name": "bgm", "components": [{"type": "Toggle", "on_value_changed": "BtSoundBgm.changeToggle"}, {"type": "BtSoundBgm"}]},
      {"name": "se", "components": [{"type": "Toggle", "on_value_changed": "BtSoundSe.changeToggle"}, {"type": "BtSoundSe"}]},
      {"name": "voice", "components": [{"type": "Toggle", "on_value_changed": "BtSoundVoice.changeToggle"}, {"type": "BtSoundVoice"}]},
      {"name": "am", "components": [{"type": "AM", "am": "main"}]}]})");
    engine().open_scene("settings");
    frames(1);
  }
  platform::Toggle& toggle(const char* name) { return *scene().find(name)->get<platform::Toggle>(); }
  float db(const char* parameter) {
    // A start value that no test expects, so a parameter left unfilled cannot pass for a real
    // volume.
    float v = 1234;
    EXPECT_TRUE(engine().audio().mixer().get_float(parameter, v));
    return v;
  }
};

TEST_F(SoundSwitches, TogglesStartFromTheFlagsAndTheMixerFollowsThem) {
  open(false, true, false);
  EXPECT_FALSE(toggle("bgm").is_on());
  EXPECT_TRUE(toggle("se").is_on());
  EXPECT_FALSE(toggle("voice").is_on());
  // Checks that setting up the toggles does not write back to the flags: showing a flag must not
  // flip it.
  EXPECT_FALSE(GM::onBgm);
  EXPECT_TRUE(GM::onSe);
  // Off is -80 dB and on is 0 dB, the unchanged volume, so 0 here means audible and not silent.
  EXPECT_EQ(db("bgm_vol"), -80);
  EXPECT_EQ(db("se_vol"), 0);
  EXPECT_EQ(db("voice_vol"), -80);
}

TEST_F(SoundSwitches, ASwitchSetsItsOwnFlagIsSavedAndIsHeardFromTheNextFrame) {
  open(false, true, true);
  toggle("bgm").set_is_on(true);
  EXPECT_TRUE(GM::onBgm);
  // The toggle changes the flag but not the mixer, which keeps its old value until the driver runs
  // in the next frame.
  EXPECT_EQ(db("bgm_vol"), -80);
  frames(1);
  EXPECT_EQ(db("bgm_vol"), 0);

  toggle("voice").set_is_on(false);
  EXPECT_FALSE(GM::onVoice);
  EXPECT_TRUE(GM::onSe);
  frames(1);
  EXPECT_EQ(db("voice_vol"), -80);
  EXPECT_EQ(db("se_vol"), 0);
  // Each switch the player makes is saved at once (stored inverted: 0 is on).
  EXPECT_EQ(engine().prefs().get_int("onBgm", -1), 0);
  EXPECT_EQ(engine().prefs().get_int("onVoice", -1), 1);
}

TEST_F(SoundSwitches, NothingElseKeepsADifferentMixerValueWhileTheDriverRuns) {
  open(true, false, true);
  // Both values contradict the flags, one too quiet and one too loud. The driver writes the
  // volumes again without any toggle being touched, so a value set elsewhere is gone after a
  // frame.
  engine().audio().mixer().set_float("bgm_vol", -30);
  engine().audio().mixer().set_float("se_vol", 0);
  frames(1);
  EXPECT_EQ(db("bgm_vol"), 0);
  EXPECT_EQ(db("se_vol"), -80);
}

}  // namespace front_test
