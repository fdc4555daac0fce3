/*
 * Pins the rules between the static game state, the preference store and the text forms of the
 * fields. Loading turns stored values into state once per process start, saving writes them back
 * in their stored forms, and coins, purchases, best times and sound switches save as they change.
 * Tests that cross a process start use relaunch, which drops the engine and resets the state but
 * keeps the file. The later tests need no engine: they set fields from text and format times.
 */
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "game/state/state_fixture.h"
#include "state/data_load.h"
#include "state/time_value.h"

namespace state_test {

using game::GM;

// These are the loader's defaults, not those of a reset, which leaves the switches false, the
// language empty and the best times 0. A best time of 6000, shown as 60:00, means none yet, so a
// run under an hour beats it.
TEST_F(StateTest, FirstLaunchWithAnEmptyStoreHasAllSoundOnJapaneseNoCoinsNothingUnlockedAndNoBestTimes) {
  add<game::DataLoad>("data_load");
  EXPECT_TRUE(GM::data_load);
  EXPECT_TRUE(GM::onBgm);
  EXPECT_TRUE(GM::onSe);
  EXPECT_TRUE(GM::onVoice);
  EXPECT_EQ(GM::lang, "jp");
  EXPECT_EQ(GM::have_coin, 0);
  for (bool flag : {GM::level_hell, GM::mode_help, GM::mode_bomb, GM::mode_daylight, GM::enemy_knight,
                    GM::enemy_lumika})
    EXPECT_FALSE(flag);
  for (int best : {GM::best_time1, GM::best_time2, GM::best_time3, GM::best_time4, GM::best_time5, GM::best_time6})
    EXPECT_EQ(game::format_time(best), "60:00");
  // The run choice is never loaded: the title's menus set it.
  EXPECT_EQ(GM::game_level, 0);
  EXPECT_EQ(GM::game_mode, "");
  EXPECT_EQ(GM::game_time, 0);
}

TEST_F(StateTest, ASecondLoaderDoesNotReloadSoChangesMadeInMemorySurvive) {
  prefs().set_int("have_coin", 5);
  add<game::DataLoad>("data_load");
  ASSERT_EQ(GM::have_coin, 5);
  GM::have_coin = 77;
  GM::onBgm = false;
  // The store now differs from memory, so a second load would show up as 900 coins and as music
  // switched on again.
  prefs().set_int("have_coin", 900);
  add<game::DataLoad>("later_data_load");
  EXPECT_EQ(GM::have_coin, 77);
  EXPECT_FALSE(GM::onBgm);
}

TEST_F(StateTest, ASaveStoresExactlyTheStoredFormsInTheFile) {
  // Sound switches are stored the other way round: off is 1 and on is 0. A missing key read as 0
  // therefore means on.
  GM::onBgm = false;
  GM::onSe = true;
  GM::onVoice = true;
  GM::lang = "en";
  GM::have_coin = 345;
  GM::mode_bomb = true;
  GM::enemy_lumika = true;
  GM::best_time1 = 105;
  GM::best_time2 = GM::best_time3 = GM::best_time4 = GM::best_time5 = GM::best_time6 = 6000;
  GM::game_level = 4;  // Never stored.
  GM::game_mode = "bomb";
  GM::game_time = 230;
  GM::dataSave(prefs());

  sqlite3* db = nullptr;
  // A second, read-only connection sees just what has been committed, so the save must have
  // reached the file by the time dataSave returns.
  ASSERT_EQ(sqlite3_open_v2(prefs_path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // typeof shows the storage class, which column_text would hide: an integer 1 and a text 1 would
  // both read as "1".
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value), value FROM prefs", -1, &st, nullptr), SQLITE_OK);
  std::map<std::string, std::string> rows;
  while (sqlite3_step(st) == SQLITE_ROW)
    rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
        std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + " " +
        reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
  // The statement has to go first, as sqlite3_close refuses to close a connection that still has
  // one open.
  sqlite3_finalize(st);
  sqlite3_close(db);

  const std::map<std::string, std::string> expected{
      {"onBgm", "integer 1"},        {"onSe", "integer 0"},         {"onVoice", "integer 0"},
      {"lang", "text en"},           {"have_coin", "integer 345"},  {"mode_bomb", "integer 1"},
      {"enemy_lumika", "integer 1"}, {"best_time1", "integer 105"}, {"best_time2", "integer 6000"},
      {"best_time3", "integer 6000"}, {"best_time4", "integer 6000"}, {"best_time5", "integer 6000"},
      {"best_time6", "integer 6000"},
      // The options, at their defaults; fractions in hundredths.
      {"brightness", "integer 100"}, {"look_sensitivity", "integer 100"}, {"invert_look", "integer 0"},
      {"fps", "integer 30"},         {"captions", "integer 0"},           {"vibration", "integer 1"},
  };
  // Comparing whole maps also catches extra rows. The flags still locked, such as level_hell, and
  // the run choice have no row at all.
  EXPECT_EQ(rows, expected);
}

TEST_F(StateTest, SavedStateComesBackOnTheNextLaunchWithMusicOffReadAsOff) {
  // Loading comes before the changes because the state starts with every switch false. A save
  // without it would store effects as off, and onSe would fail below.
  add<game::DataLoad>("data_load");
  GM::onBgm = false;
  GM::lang = "en";
  GM::have_coin = 1200;
  GM::level_hell = true;
  GM::best_time6 = 4312;
  GM::dataSave(engine().prefs());
  EXPECT_EQ(prefs().get_int("onBgm", -1), 1);

  relaunch();
  add<game::DataLoad>("data_load");
  EXPECT_FALSE(GM::onBgm);
  EXPECT_TRUE(GM::onSe);
  EXPECT_EQ(GM::lang, "en");
  EXPECT_EQ(GM::have_coin, 1200);
  EXPECT_TRUE(GM::level_hell);
  EXPECT_FALSE(GM::mode_help);
  EXPECT_EQ(GM::best_time6, 4312);
}

/// A field's value as the state dump would show it.
std::string shown(const char* field);

TEST_F(StateTest, EveryChangeOfAStoredFieldIsSavedAtOnceAndOutlivesTheProcess) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing. The store is passed in because
    // each relaunch makes a new one.
    void (*change)(platform::PrefStore&);
    const char* field;
    std::string loaded;
  };
  // Each case starts from 100 coins and no best time: 100 + 80 = 180, 100 - 60 = 40, and a price
  // of 101 is refused. 412 beats the default of 6000, while 6001 does not.
  const Case cases[] = {
      {"an award", [](platform::PrefStore& p) { GM::addCoin(p, 80); }, "have_coin", "180"},
      {"a purchase", [](platform::PrefStore& p) { GM::buy(p, GM::level_hell, 60); }, "have_coin", "40"},
      {"a purchase", [](platform::PrefStore& p) { GM::buy(p, GM::level_hell, 60); }, "level_hell", "true"},
      {"a purchase too dear", [](platform::PrefStore& p) { GM::buy(p, GM::mode_bomb, 101); }, "mode_bomb", "false"},
      {"a best time", [](platform::PrefStore& p) { GM::recordTime(p, 3, 412); }, "best_time3", "412"},
      {"a slower time", [](platform::PrefStore& p) { GM::recordTime(p, 3, 6001); }, "best_time3", "6000"},
      {"a sound switch", [](platform::PrefStore& p) { GM::setSound(p, GM::onSe, false); }, "onSe", "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the last case's file before the relaunch opens a new one, so a value left by an
    // earlier case cannot make a later one pass.
    std::filesystem::remove_all(prefs_path().parent_path());
    relaunch();
    prefs().set_int("have_coin", 100);
    prefs().flush();
    add<game::DataLoad>("data_load");
    c.change(prefs());
    relaunch();  // ended with no save point passed, as a phone ends a backgrounded app
    add<game::DataLoad>("data_load");
    EXPECT_EQ(shown(c.field), c.loaded);
  }
}

TEST_F(StateTest, TheBalanceStaysWithinZeroAndTheLargestInteger) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int balance, add, expected;
  };
  // The first two sums do not fit an int, so they must be caught before adding and end at the
  // largest value. 5 - 10 stops at 0, and 100 - 40 = 60 passes unchanged.
  for (const Case& c : {Case{kMax - 10, 90, kMax}, Case{kMax, kMax, kMax}, Case{5, -10, 0}, Case{100, -40, 60}}) {
    GM::have_coin = c.balance;
    GM::addCoin(prefs(), c.add);
    EXPECT_EQ(GM::have_coin, c.expected) << c.balance << " + " << c.add;
    EXPECT_EQ(prefs().get_int("have_coin", -1), c.expected);
  }
}

struct StoredValue {
  const char* key;
  // The type is part of the case: the same key can hold an integer or a text, and the loader
  // treats the wrong one as missing.
  std::variant<int, std::string> stored;
  const char* field;
  std::string loaded;  // As the state dump would show it.
};

class StoredValues : public StateTest, public ::testing::WithParamInterface<StoredValue> {};

// Finds the field by name and turns the pointer in its variant into text. Bool needs its own
// branch, as to_string would give 1 or 0, and the constexpr tests keep to_string from being
// compiled for a string. An unknown name gives a message that fails the comparison readably.
std::string shown(const char* field) {
  for (const game::GmField& f : GM::fields())
    if (std::string_view(f.name) == field)
      return std::visit(
          [](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, std::string>) return *p;
            else if constexpr (std::is_same_v<T, bool>) return std::string(*p ? "true" : "false");
            else return std::to_string(*p);
          },
          f.value);
  return "no such field";
}

TEST_P(StoredValues, AreReadBackAsTheStateExpectsThem) {
  const StoredValue& c = GetParam();
  if (const int* i = std::get_if<int>(&c.stored))
    prefs().set_int(c.key, *i);
  else
    prefs().set_string(c.key, std::get<std::string>(c.stored));
  add<game::DataLoad>("data_load");
  EXPECT_EQ(shown(c.field), c.loaded) << c.key;
}

// Sounds and unlock flags treat odd integers differently. For a sound, 0 is on and 2 or -1 is off;
// for a flag, 1 is unlocked and 2 stays locked. The index in the test name keeps cases with the
// same key apart, since names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Keys, StoredValues,
    ::testing::Values(StoredValue{"onBgm", 0, "onBgm", "true"}, StoredValue{"onBgm", 1, "onBgm", "false"},
                      StoredValue{"onSe", 2, "onSe", "false"}, StoredValue{"onVoice", -1, "onVoice", "false"},
                      StoredValue{"onSe", std::string("0"), "onSe", "true"},  // A text is not the integer 0.
                      StoredValue{"lang", std::string("fr"), "lang", "fr"},
                      StoredValue{"lang", 3, "lang", "jp"},
                      StoredValue{"mode_bomb", 1, "mode_bomb", "true"},
                      StoredValue{"mode_bomb", 2, "mode_bomb", "false"},
                      StoredValue{"enemy_knight", 0, "enemy_knight", "false"},
                      StoredValue{"have_coin", -25, "have_coin", "0"},  // A balance is never negative.
                      StoredValue{"have_coin", 2147483647, "have_coin", "2147483647"},
                      StoredValue{"best_time3", 59, "best_time3", "59"}),
    [](const auto& info) { return std::string(info.param.key) + "_" + std::to_string(info.index); });

TEST_F(StateTest, ALockedFlagWritesNothingSoAnEarlierPurchaseKeepsItsOne) {
  prefs().set_int("mode_bomb", 1);
  prefs().flush();
  GM::mode_bomb = false;  // As before loading.
  GM::dataSave(prefs());
  EXPECT_EQ(prefs().get_int("mode_bomb", 0), 1);
  EXPECT_FALSE(prefs().has("mode_help"));
  EXPECT_FALSE(prefs().has("level_hell"));
}

TEST_F(StateTest, ResetPutsEveryFieldBackToItsProcessStartValue) {
  for (const game::GmField& f : GM::fields()) {
    std::string error;
    const bool is_bool = std::holds_alternative<bool*>(f.value);
    // Moves every field off its start value first, otherwise a reset that missed one would go
    // unnoticed. "7" serves both the integers and the strings.
    ASSERT_TRUE(GM::set_field(f.name, is_bool ? "true" : "7", error)) << error;
  }
  GM::reset();
  for (const game::GmField& f : GM::fields()) {
    const bool is_bool = std::holds_alternative<bool*>(f.value);
    const bool is_int = std::holds_alternative<int*>(f.value);
    EXPECT_EQ(shown(f.name), is_bool ? "false" : is_int ? "0" : "") << f.name;
  }
}

// A field added to or moved within GM::fields() must be changed here too. Options such as
// brightness are stored beside the state but are not in this list.
TEST(GmFields, ListEveryFieldInDeclarationOrder) {
  std::vector<std::string> names;
  for (const game::GmField& f : GM::fields()) names.emplace_back(f.name);
  const std::vector<std::string> expected{
      "data_load",  "onBgm",      "onSe",       "onVoice",   "lang",         "game_level",    "game_mode",
      "game_enemy", "game_time",  "best_time1", "best_time2", "best_time3",  "best_time4",    "best_time5",
      "best_time6", "have_coin",  "level_hell", "mode_help",  "mode_bomb",   "mode_daylight", "enemy_knight",
      "enemy_lumika"};
  EXPECT_EQ(names, expected);
}

struct FieldText {
  const char* field;
  const char* text;
  bool accepted;
  std::string shows;  // The field afterwards; it keeps its old value when the text is rejected.
};

class SetField : public ::testing::TestWithParam<FieldText> {
 protected:
  void SetUp() override {
    // The values set here differ from those of a reset, so a rejected text that cleared the field
    // would be noticed: game_level must still be 3 and mode_bomb still true.
    GM::reset();
    GM::game_level = 3;
    GM::mode_bomb = true;
    GM::game_mode = "collect";
  }
  // The state is static and outlives the test, so it is put back for whichever test runs next in
  // the process.
  void TearDown() override { GM::reset(); }
};

TEST_P(SetField, ParsesByTheFieldsTypeAndRejectsWithOneLine) {
  const FieldText& c = GetParam();
  std::string error;
  EXPECT_EQ(GM::set_field(c.field, c.text, error), c.accepted);
  if (c.accepted) {
    EXPECT_TRUE(error.empty());
  } else {
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // "nothing" names no field, so there is no value to compare; its case checks just the refusal
  // and the error line.
  if (std::string_view(c.field) != "nothing") {
    EXPECT_EQ(shown(c.field), c.shows);
  }
}

// Integers must use up the whole text and fit an int, so "12x", "2.5", "" and 99999999999 are
// refused. Bools take true, false, 1 and 0 in lower case. An empty text is fine for a string. -30
// coins pass here, although loading a negative balance gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, SetField,
    ::testing::Values(FieldText{"game_level", "5", true, "5"}, FieldText{"have_coin", "-30", true, "-30"},
                      FieldText{"game_mode", "lumika chan", true, "lumika chan"},
                      FieldText{"game_mode", "", true, ""}, FieldText{"mode_bomb", "false", true, "false"},
                      FieldText{"mode_bomb", "0", true, "false"}, FieldText{"onBgm", "1", true, "true"},
                      FieldText{"onBgm", "true", true, "true"}, FieldText{"game_level", "12x", false, "3"},
                      FieldText{"game_level", "", false, "3"}, FieldText{"game_level", "99999999999", false, "3"},
                      FieldText{"game_level", "2.5", false, "3"}, FieldText{"mode_bomb", "yes", false, "true"},
                      FieldText{"mode_bomb", "TRUE", false, "true"}, FieldText{"nothing", "1", false, ""}),
    [](const auto& info) { return std::string(info.param.field) + "_" + std::to_string(info.index); });

// The number is padded to four digits, then split after two characters: 105 becomes 0105 and
// 01:05, and 12345 gives 12:345. A minus sign counts as a character in the split but not in the
// padding, so -1 becomes -0001 and then -0:001.
TEST(FormatTime, ShowsAtLeastFourDigitsWithAColonAfterTheFirstTwo) {
  const std::vector<std::pair<int, std::string>> cases{
      {0, "00:00"}, {5, "00:05"}, {105, "01:05"}, {1234, "12:34"}, {5959, "59:59"}, {6000, "60:00"},
      {12345, "12:345"}, {-1, "-0:001"}, {-41, "-0:041"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(game::format_time(value), text) << value;
}

}  // namespace state_test
