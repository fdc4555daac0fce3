/*
 * Keeps the game state in static fields and moves it to and from the preference store through
 * tables that pair a key with a field's address. dataLoad fills the fields once per process; after
 * that addCoin, buy, recordTime and setSound change a field in memory first and then call
 * dataSave, which writes the stored fields and the options together and flushes. A separate table,
 * kFields, lists the fields by name for reset and for setting one from text, which changes memory
 * without saving. The load must come before the changes, since a save writes whatever the fields
 * hold at that moment.
 */
#include "state/gm.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "options/options.h"
#include "platform/core/json_text.h"
#include "platform/prefs/pref_store.h"

namespace game {

bool GM::data_load = false;
bool GM::onBgm = false;
bool GM::onSe = false;
bool GM::onVoice = false;
std::string GM::lang;
int GM::game_level = 0;
std::string GM::game_mode;
std::string GM::game_enemy;
int GM::game_time = 0;
int GM::best_time1 = 0;
int GM::best_time2 = 0;
int GM::best_time3 = 0;
int GM::best_time4 = 0;
int GM::best_time5 = 0;
int GM::best_time6 = 0;
int GM::have_coin = 0;
bool GM::level_hell = false;
bool GM::mode_help = false;
bool GM::mode_bomb = false;
bool GM::mode_daylight = false;
bool GM::enemy_knight = false;
bool GM::enemy_lumika = false;

namespace {

// Reads as 60:00 and stands in for a missing key, so a first clear of 5959 or less beats it.
constexpr int kNoBestTime = 6000;

struct SoundKey {
  const char* key;
  bool* on;
};
struct UnlockKey {
  const char* key;
  bool* unlocked;
};
struct BestTimeKey {
  const char* key;
  int* time;
};

// The sound keys are stored inverted so that an empty store means all sound on.
const std::array<SoundKey, 3> kSoundKeys{{{"onBgm", &GM::onBgm}, {"onSe", &GM::onSe}, {"onVoice", &GM::onVoice}}};
const std::array<UnlockKey, 6> kUnlockKeys{{{"level_hell", &GM::level_hell},
                                            {"mode_help", &GM::mode_help},
                                            {"mode_bomb", &GM::mode_bomb},
                                            {"mode_daylight", &GM::mode_daylight},
                                            {"enemy_knight", &GM::enemy_knight},
                                            {"enemy_lumika", &GM::enemy_lumika}}};
// The order matters: bestTime indexes this table with level - 1, so level 3 gives entry 2,
// best_time3.
const std::array<BestTimeKey, 6> kBestTimeKeys{{{"best_time1", &GM::best_time1},
                                                {"best_time2", &GM::best_time2},
                                                {"best_time3", &GM::best_time3},
                                                {"best_time4", &GM::best_time4},
                                                {"best_time5", &GM::best_time5},
                                                {"best_time6", &GM::best_time6}}};

// The count must match the entries: a larger one would leave trailing entries with a null name and
// a null pointer, which set_field and reset would then use.
const std::array<GmField, 22> kFields{{
    {"data_load", &GM::data_load},
    {"onBgm", &GM::onBgm},
    {"onSe", &GM::onSe},
    {"onVoice", &GM::onVoice},
    {"lang", &GM::lang},
    {"game_level", &GM::game_level},
    {"game_mode", &GM::game_mode},
    {"game_enemy", &GM::game_enemy},
    {"game_time", &GM::game_time},
    {"best_time1", &GM::best_time1},
    {"best_time2", &GM::best_time2},
    {"best_time3", &GM::best_time3},
    {"best_time4", &GM::best_time4},
    {"best_time5", &GM::best_time5},
    {"best_time6", &GM::best_time6},
    {"have_coin", &GM::have_coin},
    {"level_hell", &GM::level_hell},
    {"mode_help", &GM::mode_help},
    {"mode_bomb", &GM::mode_bomb},
    {"mode_daylight", &GM::mode_daylight},
    {"enemy_knight", &GM::enemy_knight},
    {"enemy_lumika", &GM::enemy_lumika},
}};

bool parse_bool(std::string_view text, bool& out) {
  if (text == "true" || text == "1") {
    out = true;
    return true;
  }
  if (text == "false" || text == "0") {
    out = false;
    return true;
  }
  return false;
}

bool parse_int(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  int parsed = 0;
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // The ptr check refuses trailing text: "12x" parses as 12 and stops at the x. A number too large
  // for int is reported through ec.
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  out = parsed;  // Only a whole, valid number replaces the field.
  return true;
}

bool parse_float(std::string_view text, float& out) {
  const char* end = text.data() + text.size();
  float parsed = 0;
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own check.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(parsed)) return false;
  out = parsed;
  return true;
}

}  // namespace

void GM::dataSave(platform::PrefStore& prefs) {
  for (const SoundKey& s : kSoundKeys) prefs.set_int(s.key, *s.on ? 0 : 1);
  prefs.set_string("lang", lang);
  prefs.set_int("have_coin", have_coin);
  // A locked flag writes nothing, so a key bought earlier keeps its 1.
  for (const UnlockKey& u : kUnlockKeys)
    if (*u.unlocked) prefs.set_int(u.key, 1);
  for (const BestTimeKey& b : kBestTimeKeys) prefs.set_int(b.key, *b.time);
  Options::save(prefs);
  // Comes last so that it also covers what Options::save wrote.
  prefs.flush();
}

void GM::addCoin(platform::PrefStore& prefs, int amount) {
  // In 64 bits, so that a balance near the top cannot overflow on its way to the clamp.
  const long long sum = static_cast<long long>(have_coin) + amount;
  // A balance of 30 with an amount of -50 gives 0, not -20.
  have_coin = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
  dataSave(prefs);
}

bool GM::buy(platform::PrefStore& prefs, bool& unlock, int price) {
  if (have_coin < price) return false;
  // Set before addCoin, whose dataSave then writes the flag and the reduced balance together. With
  // 650 coins and a price of 600, that one save holds the unlock and 50 coins.
  unlock = true;
  addCoin(prefs, -price);
  return true;
}

int* GM::bestTime(int level) {
  if (level < 1 || level > static_cast<int>(kBestTimeKeys.size())) return nullptr;
  return kBestTimeKeys[static_cast<std::size_t>(level - 1)].time;
}

void GM::recordTime(platform::PrefStore& prefs, int level, int time) {
  int* best = bestTime(level);
  // A tie saves nothing, nor does a level outside 1 to 6.
  if (!best || time >= *best) return;
  *best = time;
  dataSave(prefs);
}

// The group must be one of the fields in kSoundKeys: dataSave reads those addresses, so another
// bool would change without being stored.
void GM::setSound(platform::PrefStore& prefs, bool& group, bool on) {
  if (group == on) return;
  group = on;
  dataSave(prefs);
}

void GM::dataLoad(platform::PrefStore& prefs) {
  if (data_load) return;
  data_load = true;
  for (const SoundKey& s : kSoundKeys) *s.on = prefs.get_int(s.key, 0) == 0;
  lang = prefs.get_string("lang", "jp");
  // A balance is never negative: a stored one that is (an old overflow, an edited file) counts as none.
  have_coin = std::max(0, prefs.get_int("have_coin", 0));
  // Exactly 1 unlocks; a missing key or another number leaves the flag false.
  for (const UnlockKey& u : kUnlockKeys) *u.unlocked = prefs.get_int(u.key, 0) == 1;
  for (const BestTimeKey& b : kBestTimeKeys) *b.time = prefs.get_int(b.key, kNoBestTime);
  Options::load(prefs);
}

void GM::reset() {
  // Clears data_load as well, so the next dataLoad reads the store again. Until then the best
  // times are 0, not 6000.
  for (const GmField& f : kFields)
    std::visit([](auto* p) { *p = {}; }, f.value);
  Options::reset();
}

std::span<const GmField> GM::fields() { return kFields; }

bool set_from_text(const GmField& field, std::string_view value, std::string& error) {
  bool ok = std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool>) return parse_bool(value, *p);
        else if constexpr (std::is_same_v<T, int>) return parse_int(value, *p);
        else if constexpr (std::is_same_v<T, float>) return parse_float(value, *p);
        else {
          *p = std::string(value);
          return true;
        }
      },
      field.value);
  if (!ok) {
    // A string field cannot get here, since any text is accepted for it; that leaves float for the
    // last case.
    const char* type = std::holds_alternative<bool*>(field.value)  ? "true/false/1/0"
                       : std::holds_alternative<int*>(field.value) ? "an integer"
                                                                   : "a number";
    error = std::string(field.name) + ": \"" + platform::excerpt(std::string(value)) + "\" is not " + type;
  }
  return ok;
}

bool GM::set_field(std::string_view name, std::string_view value, std::string& error) {
  for (const GmField& f : kFields) {
    if (name != f.name) continue;
    if (!set_from_text(f, value, error)) {
      error = "GM." + error;
      return false;
    }
    return true;
  }
  error = "GM has no field \"" + platform::excerpt(std::string(name)) + "\"";
  return false;
}

}  // namespace game
