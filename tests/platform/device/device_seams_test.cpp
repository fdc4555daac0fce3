// The device seams a phone build fills in: links, the back action, the data folder.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "e2e/run_binary.h"
#include "platform/core/app.h"
#include "platform/device/back_key.h"
#include "platform/device/data_folder.h"
#include "platform/device/main_thread_lifecycle.h"
#include "platform/device/link_opener.h"
#include "platform/input/input.h"
#include "platform/input/sdl_events.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// An environment variable set for one test and put back afterwards.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied before the change, because setenv
  // may invalidate the pointer that getenv returned. The name is kept as a pointer and has to
  // outlive this object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was not set before is unset again, which is not the same as leaving it empty.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The desktop opens links with xdg-open from PATH: this one writes them to a file instead.
struct FakeXdgOpen {
  // Declared before path, which reads it: members are initialized in this order, and destroyed in
  // reverse, so PATH is put back before the folder object goes.
  e2e::TempDir dir;
  // The folder comes first, so its xdg-open is found before an installed one.
  ScopedEnv path{"PATH", (dir.path().string() + ":" + std::getenv("PATH")).c_str()};
  FakeXdgOpen() {
    dir.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + dir.file("opened.txt") + "\"\n");
    // Includes the right to execute, without which the search through PATH would pass the script
    // over.
    fs::permissions(dir.path() / "xdg-open", fs::perms::owner_all);
  }
  // What reached it, waiting up to two seconds for the first line (it runs apart from the game).
  std::string opened(bool wait) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (wait && !fs::exists(dir.path() / "opened.txt") && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // If the file was not written, the stream yields no characters and the result is an empty
    // string.
    std::ifstream in(dir.path() / "opened.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The escapes, the plus and the ampersand would come out different if the link were encoded again
// or split by a shell, so an exact match proves it passed through whole.
const std::string kTweet = "https://twitter.com/intent/tweet?text=%e9%a4%a8+%23NOCTARA&url=https%3a%2f%2fexample.com";

TEST(LinkOpener, TheDesktopHandsTheLinkToTheSystemsOpenerUnchanged) {
  FakeXdgOpen xdg;
  platform::SdlLinkOpener links;
  links.open(kTweet);
  EXPECT_EQ(xdg.opened(true), kTweet + "\n");
  EXPECT_THAT(links.opened(), ElementsAre(kTweet));
}

TEST(LinkOpener, AHeadlessRunKeepsItsLinksInOrderAndOpensNothing) {
  FakeXdgOpen xdg;
  platform::RecordedLinks links;
  links.open("https://a.example");
  links.open(kTweet);
  EXPECT_THAT(links.opened(), ElementsAre("https://a.example", kTweet));
  // An opener would run as a process of its own, so its absence can be judged only after giving it
  // time to write.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(xdg.opened(false), "");
}

// One press of a key as SDL raises it, through the game's event translation: whether the
// back action is seen in the frame the key goes down, and in the next one, still held.
std::pair<bool, bool> press(const platform::BackKey& back, SDL_Keycode key) {
  // New for each press, so no key state carries over from one case to the next.
  platform::Input input;
  platform::App app;
  platform::MainThreadLifecycle lifecycle;
  const auto frame = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    // Comes before the events are pumped: it clears the presses of the last frame, and a key that
    // arrives after it counts as pressed in this one.
    input.begin_frame();
    platform::pump_sdl_events(input, app, lifecycle);
    return back.pressed(input);
  };
  const bool down = frame(SDL_KEYDOWN);
  // A second frame without any event: the key is still down, but its press belongs to the frame
  // before.
  input.begin_frame();
  const bool held = back.pressed(input);
  frame(SDL_KEYUP);
  return {down, held};
}

TEST(BackKey, APhonesBackButtonIsPressedForOneFrameAndADesktopHasNone) {
  // The events that press pushes need SDL's event subsystem running.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  // The hint has to be set once this exists. The check below passes SDL_FALSE as the default, so a
  // hint that was not set fails it.
  const platform::SdlBackKey phone;
  // Without the hint SDL's activity would close itself on the back button.
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, SDL_FALSE));
  const platform::NoBackKey desktop;
  struct Case {
    const char* what;
    const platform::BackKey& back;
    SDL_Keycode key;
    bool pressed;
  };
  const Case cases[] = {
      {"the phone's back button", phone, SDLK_AC_BACK, true},
      {"Escape standing in under --android", phone, SDLK_ESCAPE, true},
      {"another key", phone, SDLK_BACKSPACE, false},
      {"a desktop's Escape", desktop, SDLK_ESCAPE, false},
      {"a back button on a desktop", desktop, SDLK_AC_BACK, false},
  };
  for (const Case& c : cases) {
    const auto [down, held] = press(c.back, c.key);
    EXPECT_EQ(down, c.pressed) << c.what;
    EXPECT_FALSE(held) << c.what << ": still held is no new press";
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(DataFolder, TheDesktopsFollowsAnAbsoluteXdgDataHomeElseAnAbsoluteHomeElseThereIsNone) {
  e2e::TempDir root;
  // Kept in named strings because the cases hold bare pointers into them.
  const std::string xdg_home = root.file("xdg");
  const std::string home_dir = root.file("home");
  // The fallback from HOME adds .local/share before the game's folder, while XDG_DATA_HOME gets
  // that folder directly.
  const std::string home_data = (root.path() / "home/.local/share/noctara").string();
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<std::string> expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset and HOME is tried next. A relative HOME is
  // not used either, which leaves no folder at all.
  const Case cases[] = {
      {xdg_home.c_str(), home_dir.c_str(), (root.path() / "xdg/noctara").string()},
      {nullptr, home_dir.c_str(), home_data},
      {"", home_dir.c_str(), home_data},
      {"relative/data", home_dir.c_str(), home_data},
      {nullptr, "relative/home", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + ", HOME " + (c.home ? c.home : "(unset)"));
    // Both hold for one turn of the loop and are put back at its end, so no case sees the values
    // of another.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(platform::DesktopDataFolder().path(), c.expected);
  }
  // A fixed folder is given back as it stands, even when it is relative.
  EXPECT_EQ(platform::FixedDataFolder("saves/here").path(), "saves/here");
}

TEST(DataFolder, TheGameKeepsItsStoreThereUnlessTheCommandLineNamesAnother) {
  e2e::TempDir root;
  const std::string env = "XDG_DATA_HOME=" + e2e::quote(root.file("xdg"));
  e2e::Result r = e2e::run({"--headless", "--frames", "1"}, env);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(root.path() / "xdg/noctara/prefs.sqlite"));
  // The environment still names the first folder, so a store in "given" shows that the option
  // wins.
  r = e2e::run({"--headless", "--frames", "1", "--data-dir", root.file("given")}, env);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(root.path() / "given/prefs.sqlite"));
  // Empty values leave nowhere to save, and the game has to say so and exit with 2 instead of
  // choosing a folder of its own.
  r = e2e::run({"--headless", "--frames", "1"}, "HOME= XDG_DATA_HOME=");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_THAT(r.err, ::testing::StartsWith("noctara: no folder for saves"));
}

}  // namespace
