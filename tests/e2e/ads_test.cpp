// The stand-in ad SDK's modes through the binary, on the shipped title and game-over screens.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "run_binary.h"

using ::testing::HasSubstr;

namespace e2e {

namespace {

/// Runs a shipped scene headless for 5 s in an --ads mode, with one click at 1 s.
Result run_clicking(const TempDir& data, const std::string& scene, const std::string& mode,
                    const std::string& button) {
  // The click at 1 s comes after the scene's first ad request has been answered, and leaves 4 s
  // for an ad to open, close and be followed by the next load.
  data.write("click.txt", "1.0 click " + button + "\n");
  return run({"--headless", "--seconds", "5", "--data-dir", data.path().string(), "--scene", scene, "--ads", mode,
              "--input", data.file("click.txt"), "--dump-state", "-"});
}

/// The dump's ad events with the kind and unit cut off: "load", "loaded", "show"...
std::vector<std::string> happenings(const nlohmann::json& state) {
  std::vector<std::string> out;
  for (const auto& e : state["ads"]) {
    const std::string line = e.get<std::string>();
    // Initialisation is not part of a single ad's life, so it is left out of the sequences
    // compared below.
    if (line.starts_with("initialize")) continue;
    // Keeps the text after the last space. A line with no space is kept whole, because npos + 1
    // wraps to 0.
    out.push_back(line.substr(line.rfind(' ') + 1));
  }
  return out;
}

}  // namespace

TEST(AdModes, AWatchedCoinVideoPaysAndTheNextOneLoads) {
  TempDir data;
  const Result r = run_clicking(data, "scene_title", "fill", "bt_up_coin");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto s = r.state();
  // The data folder is new and the balance starts at 0, so the 30 coins all come from the video.
  EXPECT_EQ(s["state"]["have_coin"], 30);
  EXPECT_THAT(s["ads"][0].get<std::string>(), HasSubstr("initialize"));
  // The reward arrives before the close, and the closing load and loaded belong to the next video.
  EXPECT_EQ(happenings(s), (std::vector<std::string>{"load", "loaded", "show", "opened", "rewarded", "closed",
                                                     "load", "loaded"}));
}

TEST(AdModes, AVideoThatClosesEarlyPaysNothing) {
  TempDir data;
  const Result r = run_clicking(data, "scene_title", "close-early", "bt_up_coin");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto s = r.state();
  EXPECT_EQ(s["state"]["have_coin"], 0);
  // The same sequence as for a watched video, less "rewarded".
  EXPECT_EQ(happenings(s), (std::vector<std::string>{"load", "loaded", "show", "opened", "closed", "load", "loaded"}));
}

TEST(AdModes, WithoutFillNothingShowsAndTheWayBackToTheTitleIsImmediate) {
  TempDir data;
  Result r = run_clicking(data, "scene_title", "fail", "bt_up_coin");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // One failed load and no show: the click neither opens a video nor asks for another load.
  EXPECT_EQ(happenings(r.state()), (std::vector<std::string>{"load", "failed"}));

  r = run_clicking(data, "scene_gameover", "fail", "bt_back_to_title");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // With no ad to wait for, the click at 1 s must reach the title within the run's 5 s.
  EXPECT_EQ(r.state()["scene"], "scene_title");
  // The game-over screen's interstitial, then the title's video.
  EXPECT_EQ(happenings(r.state()), (std::vector<std::string>{"load", "failed", "load", "failed"}));
}

TEST(AdModes, TheWayBackToTheTitleWaitsForItsAdToClose) {
  TempDir data;
  const Result r = run_clicking(data, "scene_gameover", "fill", "bt_back_to_title");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto s = r.state();
  EXPECT_EQ(s["scene"], "scene_title");
  const std::vector<std::string> ads = happenings(s);
  // Guards the iterator range below, which would run past the end of a shorter list.
  ASSERT_GE(ads.size(), 5u);
  // Compares the first five events and leaves open what the title's own ad does after them.
  EXPECT_EQ(std::vector<std::string>(ads.begin(), ads.begin() + 5),
            (std::vector<std::string>{"load", "loaded", "show", "opened", "closed"}));
}

TEST(AdModes, AnUnknownModeIsRefused) {
  const Result r = run({"--headless", "--frames", "1", "--ads", "sometimes"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_THAT(r.err, HasSubstr("--ads needs one of fill, fail, close-early"));
}

}  // namespace e2e
