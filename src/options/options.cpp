/*
 * Holds the player's options as class-level variables and moves them to and from the preference
 * store and text. Loading replaces unusable stored values with defaults, while setting from text
 * refuses a bad value with an error and does not save. The names in the field table serve the
 * command line and the dump; save and load spell out the same names as store keys.
 */
#include "options/options.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/device/vibrator.h"
#include "platform/prefs/pref_store.h"

namespace game {

namespace {
constexpr float kDefaultBrightness = 1;
constexpr float kDefaultSensitivity = 1;
constexpr int kDefaultFps = 30;
// Fractional options are stored as whole hundredths: the store keeps integers and texts.
constexpr float kStoredScale = 100;

bool allowed_fps(int fps) { return fps == 30 || fps == 60; }

// Undoes the scaling done in save: 25 reads back as 0.25. A stored brightness of 300 would be 3,
// above the maximum of 2, so the default 1 is returned.
float stored_fraction(const platform::PrefStore& prefs, const char* key, float def, float lo, float hi) {
  const float v = static_cast<float>(prefs.get_int(key, static_cast<int>(std::lround(def * kStoredScale)))) / kStoredScale;
  return v >= lo && v <= hi ? v : def;  // A value out of range is not the player's: take the default.
}

// A new option needs an entry here and a larger array size, lines in save, load and reset, and a
// branch in in_range if some of its values are not allowed.
const std::array<GmField, 6> kFields{{
    {"brightness", &Options::brightness},
    {"look_sensitivity", &Options::look_sensitivity},
    {"invert_look", &Options::invert_look},
    {"fps", &Options::fps},
    {"captions", &Options::captions},
    {"vibration", &Options::vibration},
}};

// The allowed values of each option; false with the allowed range in `allowed`.
bool in_range(std::string_view name, std::string& allowed) {
  // Writes the range text even when the value passes; for brightness it reads "a number from 0.5
  // to 2". A NaN fails both comparisons and is refused.
  const auto within = [&](float v, float lo, float hi) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "a number from %g to %g", lo, hi);
    allowed = buf;
    return v >= lo && v <= hi;
  };
  if (name == "brightness") return within(Options::brightness, Options::kMinBrightness, Options::kMaxBrightness);
  if (name == "look_sensitivity")
    return within(Options::look_sensitivity, Options::kMinSensitivity, Options::kMaxSensitivity);
  if (name == "fps") {
    allowed = "30 or 60";
    return allowed_fps(Options::fps);
  }
  // The on/off options have no range to break.
  return true;
}

}  // namespace

float Options::brightness = kDefaultBrightness;
float Options::look_sensitivity = kDefaultSensitivity;
// The on/off defaults are written out here, in load and in reset, so a changed default must be
// changed in all three.
bool Options::invert_look = false;
int Options::fps = kDefaultFps;
bool Options::captions = false;
bool Options::vibration = true;

void Options::save(platform::PrefStore& prefs) {
  // Rounds, because a plain cast would lose a hundredth whenever the product lands just under a
  // whole number.
  prefs.set_int("brightness", static_cast<int>(std::lround(brightness * kStoredScale)));
  prefs.set_int("look_sensitivity", static_cast<int>(std::lround(look_sensitivity * kStoredScale)));
  prefs.set_int("invert_look", invert_look ? 1 : 0);
  prefs.set_int("fps", fps);
  prefs.set_int("captions", captions ? 1 : 0);
  prefs.set_int("vibration", vibration ? 1 : 0);
}

void Options::load(platform::PrefStore& prefs) {
  brightness = stored_fraction(prefs, "brightness", kDefaultBrightness, kMinBrightness, kMaxBrightness);
  look_sensitivity = stored_fraction(prefs, "look_sensitivity", kDefaultSensitivity, kMinSensitivity, kMaxSensitivity);
  // The two kinds of test make an odd stored number fall to the default: 2 gives false here and
  // for captions, but true for vibration.
  invert_look = prefs.get_int("invert_look", 0) == 1;
  fps = prefs.get_int("fps", kDefaultFps);
  if (!allowed_fps(fps)) fps = kDefaultFps;
  captions = prefs.get_int("captions", 0) == 1;
  vibration = prefs.get_int("vibration", 1) != 0;
}

void Options::reset() {
  brightness = kDefaultBrightness;
  look_sensitivity = kDefaultSensitivity;
  invert_look = false;
  fps = kDefaultFps;
  captions = false;
  vibration = true;
}

std::span<const GmField> Options::fields() { return kFields; }

bool Options::set_field(std::string_view name, std::string_view value, bool& known, std::string& error) {
  const auto it = std::find_if(kFields.begin(), kFields.end(), [&](const GmField& f) { return name == f.name; });
  known = it != kFields.end();
  // Leaves `error` untouched, so the caller can try the name elsewhere.
  if (!known) return false;
  // set_from_text writes straight into the option and the range is checked afterwards, so the old
  // values are kept for putting back. The on/off options need no copy, since in_range never
  // refuses them.
  const float old_brightness = brightness, old_sensitivity = look_sensitivity;
  const int old_fps = fps;
  if (!set_from_text(*it, value, error)) {
    error = "Options." + error;
    return false;
  }
  std::string allowed;
  if (in_range(name, allowed)) return true;
  brightness = old_brightness;  // A refused value leaves the option as it was.
  look_sensitivity = old_sensitivity;
  fps = old_fps;
  // For fps and "45" this reads: Options.fps: "45" is not 30 or 60.
  error = "Options." + std::string(name) + ": \"" + std::string(value) + "\" is not " + allowed;
  return false;
}

void Options::vibrate(platform::Vibrator& vibrator, int milliseconds) {
  if (vibration) vibrator.vibrate(milliseconds);
}

// The same curve as the lit shader's: a power law that lifts or sinks the darks and keeps black and white.
float Options::shown_level(float level) { return std::pow(std::clamp(level, 0.0f, 1.0f), 1.0f / brightness); }

}  // namespace game
