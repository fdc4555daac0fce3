#pragma once
// How the last mansion run ended, kept past the scene change like the result
// counts, so that the result screens' caller (the state dump) can tell it.
#include <string>

namespace game {

/// The way out of the last run and the run time it happened at.
class LastRun {
 public:
  enum class Way { None, Escaped, Captured, Exploded, TimeUp };

  /// A new run begins with the game state's level, mode and enemy: nothing has ended it yet.
  static void begin();
  /// The run leaves the mansion this way now, at the game state's run time.
  static void record(Way way);
  /// The way as the dump writes it: "none", "escaped", "captured", "exploded", "time up".
  static std::string name(Way way);

  static Way way;        ///< None until a run has ended, and while one runs.
  static int game_time;  ///< The run time (a time value) when it ended.
  static int level;            ///< The run's level, mode and enemy kind, as it was played.
  static std::string mode;
  static std::string enemy;
};

}  // namespace game
