/*
 * Turns argv into a RunOptions and holds the --help text. The parser walks the arguments once from
 * left to right; a flag with a value takes the next argument through a shared lambda, and numbers
 * go through two strict helpers. The first problem ends the walk with a one-line error and no
 * options, so the caller gets a complete result or none. Numeric ranges are checked here, while
 * paths, scene names and --set fields pass on as plain text.
 */
#include "game/command_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/ads/stand_in_ads.h"
#include "platform/core/json_text.h"

namespace game {

using platform::excerpt;

namespace {

// A frame step below this makes a --seconds run take billions of frames.
constexpr float kShortestStep = 0.001f;
// A day of game clock: more than any run, test or tool needs.
constexpr float kLongestRun = 86400;
// Larger than any screen, and than the frame buffer a GL driver makes.
constexpr int kLargestWindow = 16384;

// Succeeds only if the whole text is one number: from_chars stops at the first character it cannot
// use, so "12px" leaves p short of end and fails. Empty text, a leading space or plus sign, and a
// value too large for T fail as well.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// Whole numbers split by one separator: "1280x720", "88,0,0,21".
template <std::size_t N>
bool parse_list(const std::string& text, char separator, std::array<int, N>& out) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < N; ++k) {
    // The last number runs to the end of the text, the others to the next separator. For
    // "1280x720" the first pass takes 0 to 4 and moves at to 5, the second takes 5 to 8. A surplus
    // separator stays inside the last piece, so "1x2x3" fails on "2x3".
    const std::size_t end = k + 1 < N ? text.find(separator, at) : text.size();
    if (end == std::string::npos || !parse_number(text.substr(at, end - at), out[k]) || out[k] < 0) return false;
    at = end + 1;
  }
  return true;
}

}  // namespace

// The defaults are typed out as text, not read from RunOptions, so a change there has to be made
// here too.
std::string usage() {
  return R"(usage: noctara [flags]

  --headless            no window and no sound device (tests and tools)
  --scene NAME          first scene (default scene_title)
  --data-dir DIR        where saves live (default: $XDG_DATA_HOME/noctara)
  --dt SECONDS          fixed frame step (headless default 1/30)
  --frames N            run N frames, then exit 0
  --seconds S           run S seconds of game clock, then exit 0
  --seed N              seed the shared random source, so a run can be replayed
  --set FIELD=VALUE     set a field of the game state before the first scene
                        (e.g. game_level=5, game_mode=bomb, game_enemy=knight, lang=en)
  --input FILE          play a timed input script (see docs/input-script.md)
  --dump-state FILE     at exit, write the game state and live objects as JSON (- for stdout)
  --screenshot FILE     at exit, write the last frame drawn as PNG (windowed runs)
  --export-sounds DIR   write every generated sound as a WAV file, then exit
  --font FILE           font with Japanese glyphs for all text
  --android             behave as on Android (the back key: the quit dialog, or the menu in a run)
  --gles                draw through an OpenGL ES 3.0 context, as on a phone
  --autoplay            the game plays itself through the player's controls: the menus
                        (level, mode and enemy as --set asks), the run and the result;
                        it stops back at the title
  --window-size WxH     the window's size in pixels (default 1136x640)
  --safe-area L,T,R,B   insets of the screen's safe area in pixels, as a phone with a
                        notch reports them (default none)
  --ads MODE            how the stand-in ad SDK answers: fill (default: ads load after
                        0.5 s, videos reward when watched to the end), fail (nothing
                        loads), close-early (ads close after 1 s, before the reward)
  --help                this text
)";
}

// A repeated flag overwrites its earlier value, while --set adds up. --help does not end the walk,
// so a bad flag after it is still an error.
std::optional<RunOptions> parse_command_line(int argc, char** argv, std::string& error) {
  RunOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    // Moves i on to the value, so the loop does not read it as a flag. Whatever comes next is
    // taken, even if it starts with dashes: "--scene --headless" asks for a scene named
    // "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = flag + " needs a value";
        return false;
      }
      out = argv[++i];
      // An empty name would quietly mean "the default" (the real store, no script).
      if (out.empty()) {
        error = flag + " needs a value, not an empty text";
        return false;
      }
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--android") {
      o.android = true;
    } else if (flag == "--gles") {
      o.gles = true;
    } else if (flag == "--autoplay") {
      o.autoplay = true;
    } else if (flag == "--help" || flag == "-h") {
      o.help = true;
    } else if (flag == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (flag == "--data-dir") {
      if (!value(o.data_dir)) return std::nullopt;
    } else if (flag == "--scenes-dir") {
      if (!value(o.scenes_dir)) return std::nullopt;
    } else if (flag == "--input") {
      if (!value(o.input_script)) return std::nullopt;
    } else if (flag == "--dump-state") {
      if (!value(o.dump_state)) return std::nullopt;
    } else if (flag == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (flag == "--export-sounds") {
      if (!value(o.export_sounds)) return std::nullopt;
    } else if (flag == "--ads") {
      if (!value(o.ads)) return std::nullopt;
      // run() dereferences the result of this same lookup without a test, so an unknown mode has
      // to be stopped here.
      if (!platform::StandInScript::mode(o.ads)) {
        error = std::string("--ads needs one of ") + platform::StandInScript::kModes + ", not '" + excerpt(o.ads) + "'";
        return std::nullopt;
      }
    } else if (flag == "--window-size") {
      std::array<int, 2> size{};
      if (!value(v)) return std::nullopt;
      if (!parse_list(v, 'x', size) || size[0] < 64 || size[1] < 64 || size[0] > kLargestWindow ||
          size[1] > kLargestWindow) {
        error = "--window-size needs WIDTHxHEIGHT in pixels, from 64x64 to 16384x16384, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.window_size = {size[0], size[1]};
    } else if (flag == "--safe-area") {
      std::array<int, 4> insets{};
      if (!value(v)) return std::nullopt;
      if (!parse_list(v, ',', insets)) {
        error = "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in whole pixels, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.safe_area = {float(insets[0]), float(insets[1]), float(insets[2]), float(insets[3])};
    } else if (flag == "--font") {
      if (!value(o.font)) return std::nullopt;
    } else if (flag == "--dt") {
      float dt = 0;
      if (!value(v)) return std::nullopt;
      // from_chars also reads "nan", and an ordered comparison with NaN is false; asking for "not
      // inside the range" refuses it, where "below or above" would let it through.
      if (!parse_number(v, dt) || !(dt >= kShortestStep && dt <= 1)) {
        error = "--dt needs a number of seconds from 0.001 to 1, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.dt = dt;
    } else if (flag == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      // 0 is allowed: run() tests the count before it steps, so no frame is run.
      if (!parse_number(v, n) || n < 0) {
        error = "--frames needs a whole number of at least 0, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (flag == "--seconds") {
      float s = 0;
      if (!value(v)) return std::nullopt;
      if (!parse_number(v, s) || !(s >= 0 && s <= kLongestRun)) {
        error = "--seconds needs a number from 0 to 86400, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (flag == "--seed") {
      unsigned long long s = 0;
      if (!value(v)) return std::nullopt;
      // The target is unsigned, so from_chars refuses a minus sign instead of wrapping the value
      // round.
      if (!parse_number(v, s)) {
        error = "--seed needs a whole number, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (flag == "--set") {
      if (!value(v)) return std::nullopt;
      // Only the first equals sign splits: "a=b=c" gives field "a" and value "b=c", and "a=" gives
      // an empty value. Whether the field exists is decided later, when run() applies the pairs in
      // order.
      const auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--set needs FIELD=VALUE, not '" + excerpt(v) + "'";
        return std::nullopt;
      }
      o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else {
      error = "unknown flag '" + excerpt(flag) + "' (see --help)";
      return std::nullopt;
    }
  }
  // Tested after the loop because the two flags can come in either order. The optionals tell
  // whether a flag was given, not its value, so "--frames 0" counts too.
  if (o.frames && o.seconds) {
    error = "--frames and --seconds cannot be used together";
    return std::nullopt;
  }
  return o;
}

}  // namespace game
