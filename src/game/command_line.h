#pragma once
// The noctara command line: one binary for players, tests and tools.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/safe_area.h"

namespace game {

/// Everything the command line can ask for.
struct RunOptions {
  bool headless = false;
  std::string scene = "scene_title";
  std::string data_dir;                 ///< Empty: the user's data folder.
  std::string scenes_dir;               ///< Empty: the scenes shipped with the game.
  std::optional<float> dt;              ///< Fixed frame step; headless runs default to 1/30.
  std::optional<long> frames;           ///< Run this many frames, then exit 0.
  std::optional<float> seconds;         ///< Run this long (game clock), then exit 0.
  std::optional<unsigned long long> seed;
  std::vector<std::pair<std::string, std::string>> sets;  ///< --set FIELD=VALUE, in order.
  std::string input_script;
  std::string dump_state;               ///< "-" for standard output.
  std::string screenshot;
  std::string export_sounds;
  std::string font;
  bool android = false;
  bool gles = false;                    ///< Draw through OpenGL ES 3.0, as on a phone.
  bool autoplay = false;               ///< The bot plays through the player's controls.
  std::string ads = "fill";            ///< How the stand-in ad SDK answers (a StandInScript mode).
  std::optional<std::pair<int, int>> window_size;  ///< Width and height of the window in pixels.
  platform::ScreenInsets safe_area;     ///< Insets of the screen's safe area, as a phone would report them.
  bool help = false;
};

/// Parses argv; on a bad flag returns nullopt and sets error to one line.
std::optional<RunOptions> parse_command_line(int argc, char** argv, std::string& error);
/// The --help text.
std::string usage();

}  // namespace game
