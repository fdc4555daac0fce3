#pragma once
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {
class PrefStore;
}

namespace game {

/// One field of the game state, by name, for the command line and the state dump.
struct GmField {
  const char* name;                                      ///< The field's name as the game state spells it.
  std::variant<bool*, int*, float*, std::string*> value;  ///< Where the field lives.
};

/// Sets a field from text by its type (bool: true/false/1/0); false with a one-line error otherwise.
bool set_from_text(const GmField& field, std::string_view value, std::string& error);

/// The game state: class-level fields that outlive every scene, zero at process start.
class GM {
 public:
  GM() = delete;  ///< Class-level fields only: never made.

  static bool data_load;      ///< The load-once guard.
  static bool onBgm;          ///< The music group is audible.
  static bool onSe;           ///< The sound-effect group is audible.
  static bool onVoice;        ///< The voice group is audible.
  static std::string lang;    ///< Language code: "jp" or "en".
  static int game_level;      ///< Level of the next or current run, 1 to 6.
  static std::string game_mode;   ///< Mode of the next or current run.
  static std::string game_enemy;  ///< Enemy kind of the next or current run.
  static int game_time;       ///< Run time as a time value (minutes * 100 + seconds).
  static int best_time1;      ///< Best clear time of level 1; 6000 when never cleared.
  static int best_time2;      ///< Best clear time of level 2.
  static int best_time3;      ///< Best clear time of level 3.
  static int best_time4;      ///< Best clear time of level 4.
  static int best_time5;      ///< Best clear time of level 5.
  static int best_time6;      ///< Best clear time of level 6.
  static int have_coin;       ///< The coin balance.
  static bool level_hell;     ///< Level 6 is unlocked.
  static bool mode_help;      ///< Mode "help" is unlocked.
  static bool mode_bomb;      ///< Mode "bomb" is unlocked.
  static bool mode_daylight;  ///< Mode "daylight" is unlocked.
  static bool enemy_knight;   ///< Enemy kind "knight" is unlocked.
  static bool enemy_lumika;   ///< Enemy kind "lumika chan" is unlocked.

  /// Writes the stored part of the state and the options to prefs and flushes it, as one transaction.
  static void dataSave(platform::PrefStore& prefs);

  // Coins, unlocks, best times and sound switches change only through these, and each saves
  // at once: a phone may end the app at any moment, and what the player earned must outlive that.

  /// Adds coins (a negative amount spends them), keeping the balance within 0..INT_MAX; saves.
  static void addCoin(platform::PrefStore& prefs, int amount);
  /// Pays price coins for an unlock and sets its flag, in one save; false, and nothing changes, when short of coins.
  static bool buy(platform::PrefStore& prefs, bool& unlock, int price);
  /// Makes time the level's best when it beats it, and saves then.
  static void recordTime(platform::PrefStore& prefs, int level, int time);
  /// Switches a sound group on or off, and saves when that changes it.
  static void setSound(platform::PrefStore& prefs, bool& group, bool on);
  /// The best time field of a level 1 to 6, or null for any other level.
  static int* bestTime(int level);
  /// Fills the state and the options from prefs, once per process; later calls do nothing.
  static void dataLoad(platform::PrefStore& prefs);
  /// Puts every field back to its process-start value, the options to their defaults (tests).
  static void reset();

  /// Every field in declaration order.
  static std::span<const GmField> fields();
  /// Sets a field from text by its type (bool: true/false/1/0); false with a one-line error otherwise.
  static bool set_field(std::string_view name, std::string_view value, std::string& error);
};

}  // namespace game
