/*
 * Takes the options through the two ways they are set from outside: the preference store and the
 * command line. Values saved by GM::dataSave are read back by a DataLoad added after a relaunch,
 * and stored values out of range fall back to the defaults. Command line values go through
 * set_state_field, which either accepts a value or reports an error and changes nothing.
 */
#include <string>

#include "game/state/state_fixture.h"
#include "game/state_fields.h"
#include "options/options.h"
#include "state/data_load.h"

namespace state_test {

using game::GM;
using game::Options;

TEST_F(StateTest, AFirstLaunchHasTheDefaultOptionsAndASaveBringsTheChangedOnesBack) {
  add<game::DataLoad>("data_load");
  EXPECT_EQ(Options::brightness, 1.0f);
  EXPECT_EQ(Options::look_sensitivity, 1.0f);
  EXPECT_FALSE(Options::invert_look);
  EXPECT_EQ(Options::fps, 30);
  EXPECT_FALSE(Options::captions);
  EXPECT_TRUE(Options::vibration);

  // Each value differs from its default, so an option left out of the save or the load shows up
  // below.
  Options::brightness = 1.35f;
  Options::look_sensitivity = 0.25f;
  Options::invert_look = true;
  Options::fps = 60;
  Options::captions = true;
  Options::vibration = false;
  GM::dataSave(prefs());
  relaunch();
  add<game::DataLoad>("data_load");
  EXPECT_FLOAT_EQ(Options::brightness, 1.35f);
  EXPECT_FLOAT_EQ(Options::look_sensitivity, 0.25f);
  EXPECT_TRUE(Options::invert_look);
  EXPECT_EQ(Options::fps, 60);
  EXPECT_TRUE(Options::captions);
  EXPECT_FALSE(Options::vibration);
}

TEST_F(StateTest, StoredOptionsOutsideTheirRangeGiveTheDefaults) {
  // Stored in hundredths, so this is 9.0. It gives the default of 1.0 and is not clamped to the
  // upper limit of 2.
  prefs().set_int("brightness", 900);
  prefs().set_int("look_sensitivity", 10);  // 0.1, below the least
  prefs().set_int("fps", 45);
  prefs().set_string("vibration", "off");  // not an integer: the default
  add<game::DataLoad>("data_load");
  EXPECT_EQ(Options::brightness, 1.0f);
  EXPECT_EQ(Options::look_sensitivity, 1.0f);
  EXPECT_EQ(Options::fps, 30);
  EXPECT_TRUE(Options::vibration);
}

TEST(OptionFields, TheCommandLineSetsOptionsWithinTheirRangesAndRefusesTheRest) {
  struct Case {
    const char* name;
    const char* value;
    bool accepted;
  };
  // The limits themselves are accepted: 0.5 and 2 pass, 0.49 and 2.01 do not. "nan" has its own
  // case because it compares false with both limits, so a plain check for too small or too large
  // would let it through.
  const Case cases[] = {
      {"brightness", "0.5", true},       {"brightness", "2", true},          {"brightness", "0.49", false},
      {"brightness", "2.01", false},     {"brightness", "bright", false},    {"brightness", "nan", false},
      {"look_sensitivity", "4", true},   {"look_sensitivity", "0.2", false}, {"fps", "60", true},
      {"fps", "45", false},              {"fps", "60.0", false},             {"invert_look", "1", true},
      {"captions", "yes", false},        {"vibration", "false", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    // This resets the options too. Otherwise the brightness of 2 accepted in the second case would
    // still be there when the refused 0.49 is checked against the default.
    GM::reset();
    std::string error;
    EXPECT_EQ(game::set_state_field(c.name, c.value, error), c.accepted);
    EXPECT_EQ(error.empty(), c.accepted) << error;
    if (!c.accepted) {
      // A refused value leaves every option at its default.
      EXPECT_EQ(Options::brightness, 1.0f);
      EXPECT_EQ(Options::look_sensitivity, 1.0f);
      EXPECT_EQ(Options::fps, 30);
    }
  }
  GM::reset();
}

}  // namespace state_test
