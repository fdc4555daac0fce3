/*
 * Presses the link buttons and compares the exact addresses handed to the engine's link opener,
 * which records them in order. Each test opens a title scene in a chosen language, adds the button
 * behaviours, runs a frame so that they start, and then calls their handlers directly. The
 * language has to be set before that frame, because the tweet's wording is fixed when the scene
 * starts.
 */
#include <string>

#include <gmock/gmock.h>

#include "front_fixture.h"
#include "frontend/bt_app_store.h"
#include "frontend/bt_facebook.h"
#include "frontend/bt_tweet.h"
#include "platform/core/app.h"
#include "platform/device/link_opener.h"

namespace front_test {

using game::GM;
using ::testing::ElementsAre;

namespace {
const std::string kStore = "https://play.google.com/store/apps/details?id=com.example.noctara";
// The same address as kStore with colon, slashes, question mark and equals sign escaped; the dots
// stay. The two constants have to change together.
const std::string kStoreEscaped = "https%3a%2f%2fplay.google.com%2fstore%2fapps%2fdetails%3fid%3dcom.example.noctara";
}  // namespace

/// The three link buttons of the title screen, with the shipped settings.
class Links : public FrontTest {
 protected:
  // May be called again within a test: it opens the scene anew and points the three members at the
  // new components.
  void open(const char* lang) {
    GM::lang = lang;
    write_scene("title");
    engine().open_scene("title");
    store = &make("store").add<game::BtAppStore>();
    facebook = &make("facebook").add<game::BtFacebook>();
    tweet = &make("tweet").add<game::BtTweet>();
    frames(1);
  }
  // The record belongs to the engine and outlives a scene, so after a second open() it still holds
  // the earlier links. Tests that open twice look at back().
  const std::vector<std::string>& opened() { return engine().links().opened(); }
  game::BtAppStore* store = nullptr;
  game::BtFacebook* facebook = nullptr;
  game::BtTweet* tweet = nullptr;
};

TEST_F(Links, TheStoreButtonOpensTheStorePageEveryTime) {
  open("en");
  store->OpenStorePage();
  store->OpenStorePage();
  EXPECT_THAT(opened(), ElementsAre(kStore, kStore));
}

TEST_F(Links, TheShareButtonCarriesTheStorePageUnescaped) {
  open("jp");
  facebook->OpenFacebook();
  // The address after "u=" stands as it is, unlike in the tweet, where the same link is escaped.
  EXPECT_THAT(opened(), ElementsAre("https://www.facebook.com/sharer/sharer.php?u=" + kStore));
}

TEST_F(Links, TheJapaneseTweetEscapesEveryByteOfTheMessageAndTheLink) {
  open("jp");
  tweet->OpenTweet();
  // The ampersand before "url=" stays bare because it separates the two parameters; inside the
  // values everything reserved is escaped, and the space before the hash tag becomes a plus.
  EXPECT_THAT(opened(),
              ElementsAre("https://twitter.com/intent/tweet?text="
                          "%e5%8c%96%e7%89%a9%e3%81%8c%e5%be%98%e5%be%8a%e3%81%99%e3%82%8b%e9%a4%a8%e3%81%a7"
                          "%e6%9d%a1%e4%bb%b6%e3%82%92%e3%82%af%e3%83%aa%e3%82%a2%e3%81%97%e3%81%a4%e3%81%a4"
                          "%e8%84%b1%e5%87%ba%e3%81%99%e3%82%8b%e3%82%b2%e3%83%bc%e3%83%a0%e3%80%8cNOCTARA"
                          "%e3%80%8d+%23NOCTARA&url=" +
                          kStoreEscaped));
}

TEST_F(Links, AnyOtherLanguageTweetsTheEnglishMessage) {
  // The empty string shows that English is the fallback for a language that is not "jp", rather
  // than a match on "en".
  for (const char* lang : {"en", ""}) {
    open(lang);
    tweet->OpenTweet();
    EXPECT_EQ(opened().back(),
              "https://twitter.com/intent/tweet?text=%22NOCTARA%22+is+a+game+that+escapes+while+clearing+conditions+"
              "at+a+palace+where+monsters+wander+%23NOCTARA&url=" +
                  kStoreEscaped)
        << lang;
  }
}

TEST_F(Links, TheTweetKeepsTheLanguageOfTheScenesStart) {
  open("en");
  // The change comes after the start and a frame passes before the tap, so a message chosen per
  // frame or per tap would come out Japanese here.
  GM::lang = "jp";
  frames(1);
  tweet->OpenTweet();
  EXPECT_EQ(opened().back().rfind("https://twitter.com/intent/tweet?text=%22NOCTARA%22+is", 0), 0u);
}

}  // namespace front_test
