/*
 * Reads settings files through LinkSettings and AdSettings and checks the links they build, the
 * entries they refuse and the message they leave, then checks how escape_url writes single bytes.
 * Most cases write JSON text to a temporary file, call read() on it and look at both the result,
 * which tests false on failure, and the error string filled in beside it. The first case reads the
 * shipped settings file instead, so an edit to that file can fail here. The escaping tests need no
 * file and stand outside the fixture.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ads/ad_settings.h"
#include "frontend/link_settings.h"
#include "platform/core/app.h"

namespace front_test {

namespace {
// Holds one temporary file path and one error string for a test. GoogleTest builds a fresh fixture
// for each test, so neither carries over to the next, but inside a loop both are reused.
class SettingsFile : public ::testing::Test {
 protected:
  // Removing a file that does not exist is no error for std::filesystem::remove, so a test that
  // never calls write() may end here too.
  void TearDown() override { std::filesystem::remove(path); }
  // The stream is a temporary: it closes at the end of the statement, so the text is on disk
  // before read() opens the file. Opening also truncates, so each call replaces the previous text
  // whole.
  void write(const std::string& text) { std::ofstream(path) << text; }
  // The test's own name is part of the file name, which keeps tests of this fixture apart when
  // they run in parallel processes.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("noctara-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       ".json"))
                         .string();
  std::string error;
};
}  // namespace

TEST_F(SettingsFile, TheShippedSettingsGiveTheStorePageAndTheTwoSharePages) {
  auto s = game::LinkSettings::read(std::string(NOCTARA_SOURCE_DIR) + "/config/settings.json", error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->store_page(), "https://play.google.com/store/apps/details?id=com.example.noctara");
  EXPECT_EQ(s->facebook_share(), "https://www.facebook.com/sharer/sharer.php");
  EXPECT_EQ(s->tweet_intent(), "https://twitter.com/intent/tweet");
}

TEST_F(SettingsFile, KeysItSetsReplaceTheDefaultsAndTheRestStand) {
  write(R"({"links": {"store_host": "store.example.org", "package_id": "org.example.x", "twitter_host": "x.example.com"}})");
  auto s = game::LinkSettings::read(path, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->store_page(), "https://store.example.org/store/apps/details?id=org.example.x");
  EXPECT_EQ(s->tweet_intent(), "https://x.example.com/intent/tweet");
  // Compared with a default-constructed LinkSettings rather than a literal, so this test still
  // holds if the default share page changes.
  EXPECT_EQ(s->facebook_share(), game::LinkSettings{}.facebook_share());
}

TEST_F(SettingsFile, TheStoreAppsOwnSchemeOpensTheStoreAppAtTheGamesPage) {
  write(R"({"links": {"store_scheme": "market", "package_id": "org.example.x"}})");
  auto s = game::LinkSettings::read(path, error);
  ASSERT_TRUE(s) << error;
  // The scheme decides the shape of the link: https gives host, /store/apps/ and details, while
  // market drops the host and that path and goes straight to details.
  EXPECT_EQ(s->store_page(), "market://details?id=org.example.x");
}

TEST_F(SettingsFile, AMissingOrMalformedFileIsAOneLineErrorNamingTheFile) {
  const char* bad[] = {R"({"links": )", R"([1, 2])", R"({"links": []})", R"({"links": {"store_host": 3}})",
                       R"({"links": {"store_host": ""}})", R"({"links": {"shop_host": "x"}})",
                       R"({"link": {"store_host": "store.example.org"}})",
                       // Links the game would open on the player's device: only https, or the store app's scheme.
                       R"({"links": {"store_scheme": "javascript"}})", R"({"links": {"facebook_scheme": "file"}})",
                       R"({"links": {"twitter_scheme": "intent"}})", R"({"links": {"twitter_scheme": "http"}})",
                       R"({"links": {"facebook_scheme": "market"}})",
                       // Hosts and identifiers that would smuggle in a path, a query, a user or a second line.
                       R"({"links": {"store_host": "evil.example/x?id="}})", R"({"links": {"twitter_host": "a@b.example"}})",
                       R"({"links": {"facebook_host": "a b.example"}})", R"({"links": {"store_host": "-x.example"}})",
                       R"({"links": {"package_id": "com.example&x=1"}})", R"({"links": {"package_id": "noctara"}})",
                       R"({"links": {"package_id": "com.example.noctara\nsecond line"}})"};
  // Each text breaks a rule of its own: cut-off JSON, a root or section of the wrong type, a value
  // that is no string or is empty, an unknown key at either level. The market scheme is accepted
  // for the store but refused for Facebook, so the allowed schemes depend on the key.
  for (const char* text : bad) {
    write(text);
    // Without this, a message left by the previous text would satisfy the checks below even if
    // read() reported nothing.
    error.clear();
    EXPECT_FALSE(game::LinkSettings::read(path, error)) << text;
    EXPECT_EQ(error.find('\n'), std::string::npos) << text;
    // rfind with position 0 can match only at index 0, so this asks whether the message starts
    // with the path.
    EXPECT_EQ(error.rfind(path, 0), 0u) << error;
  }
  // Identifiers the ad SDK would be given: of the forms "<publisher>~<number>" and "<publisher>/<number>".
  const char* bad_ads[] = {R"({"ads": {"app_id": "pub-1/2"}})", R"({"ads": {"app_id": "~123"}})",
                           R"({"ads": {"coin_video_unit": "pub-1/"}})", R"({"ads": {"ad_single_unit": "pub-1/12a"}})",
                           R"({"ads": {"banner_unit": "pub-1/1"}})", R"({"ads": {"skill_video_unit": 5}})"};
  // The form depends on the key: "pub-1/2" has the slash of a unit and is still refused as app_id,
  // which takes the tilde.
  for (const char* text : bad_ads) {
    write(text);
    error.clear();
    EXPECT_FALSE(game::AdSettings::read(path, error)) << text;
    EXPECT_EQ(error.find('\n'), std::string::npos) << text;
    EXPECT_EQ(error.rfind(path, 0), 0u) << error;
  }
  error.clear();
  // Nothing writes this name, so the failure comes from opening the file and not from parsing it.
  EXPECT_FALSE(game::LinkSettings::read(path + ".none", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST(UrlEscaping, SpacesBecomePlusAndReservedAndNonAsciiBytesBecomeLowercaseHex) {
  EXPECT_EQ(platform::escape_url("a b/c"), "a+b%2fc");
  // The bracket is one character but three UTF-8 bytes, e3 80 8c, and each byte is escaped by
  // itself.
  EXPECT_EQ(platform::escape_url("「"), "%e3%80%8c");
  EXPECT_EQ(platform::escape_url("#NOCTARA"), "%23NOCTARA");
  // Plus and percent are escaped as well. Otherwise a literal plus could not be told from a space,
  // which is written as a plus.
  EXPECT_EQ(platform::escape_url("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
            "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
  EXPECT_EQ(platform::escape_url("-._~*()AZaz09"), "-._~*()AZaz09");
  // Small byte values keep their leading zero: 0x01 becomes %01, not %1, since a decoder expects
  // two digits.
  EXPECT_EQ(platform::escape_url(std::string("\x01\x1f\x7f\t", 4)), "%01%1f%7f%09");
}

}  // namespace front_test
