#include "game/runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>

#include "ads/ad_settings.h"
#include "bot/autoplay.h"
#include "frontend/link_settings.h"
#include "game/input_script.h"
#include "game/register_game.h"
#include "game/state_dump.h"
#include "game/state_fields.h"
#include "platform/ads/stand_in_ads.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/json_text.h"
#include "platform/core/scene_loader.h"
#include "platform/device/data_folder.h"
#include "platform/device/safe_area.h"
#include "platform/dialog/sdl_dialog.h"
#include "platform/input/sdl_events.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_renderer.h"
#include "state/away_guard.h"
#include "state/gm.h"

namespace game {

namespace {

constexpr float kHeadlessStep = 1.0f / 30;
// A windowed frame longer than this (a stall, a debugger) counts as this long.
constexpr float kLongestFrame = 0.1f;

int fail(int code, const std::string& line) {
  std::fprintf(stderr, "noctara: %s\n", line.c_str());
  return code;
}

// A file the run writes at its end: a folder that is missing is said before the run, not after it.
bool can_be_written_later(const std::string& flag, const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
  std::error_code ec;
  if (fs::is_directory(path, ec)) error = flag + " " + platform::excerpt(path) + ": is a folder, not a file";
  else if (!fs::is_directory(folder, ec)) error = flag + " " + platform::excerpt(path) + ": no folder " + platform::excerpt(folder.string());
  return error.empty();
}

bool write_dump(platform::Engine& engine, const std::string& target) {
  const std::string text = dump_state(engine).dump(2) + "\n";
  if (target == "-") {
    std::cout << text;
    return true;
  }
  std::ofstream out(target);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int run(const RunOptions& o) {
  // Before anything is written: from the store's first write on, a signal ends the run by the saving way out.
  platform::App::quit_on_termination_signals();
  platform::Registry registry;
  register_all(registry);

  platform::EngineConfig config;
  config.headless = o.headless || !o.export_sounds.empty();
  config.scenes_dir = o.scenes_dir.empty() ? std::string(NOCTARA_SOURCE_DIR) + "/scenes" : o.scenes_dir;
  const std::unique_ptr<platform::DataFolder> data =
      o.data_dir.empty() ? std::unique_ptr<platform::DataFolder>(std::make_unique<platform::DesktopDataFolder>())
                         : std::make_unique<platform::FixedDataFolder>(o.data_dir);
  const std::optional<std::string> folder = data->path();
  if (!folder) return fail(2, "no folder for saves: HOME is not an absolute path (set it, or give --data-dir)");
  config.prefs_path = *folder + "/prefs.sqlite";
  config.seeded = o.seed.has_value();
  config.seed = o.seed.value_or(0);
  config.platform = o.android ? platform::Platform::Android : platform::Platform::Desktop;
  config.gl_api = o.gles ? platform::GlApi::Es30 : platform::GlApi::Desktop33;
  config.font_path = o.font;
  config.first_scene = o.scene;
  config.sounds_ahead = true;
  config.keeps_frames = !o.screenshot.empty();
  if (o.window_size) std::tie(config.window_width, config.window_height) = *o.window_size;

  InputScript script;
  std::string error;
  if (!o.input_script.empty() && !script.load(o.input_script, error)) return fail(2, error);
  if (!o.font.empty() && !platform::font_opens(o.font, error)) return fail(2, "--font " + error);
  if (!o.export_sounds.empty() && std::filesystem::exists(o.export_sounds) &&
      !std::filesystem::is_directory(o.export_sounds))
    return fail(2, "--export-sounds " + platform::excerpt(o.export_sounds) + ": not a folder");
  // A mistyped folder would leave the player's saves nowhere, with the game going on.
  if (!o.data_dir.empty() && std::filesystem::exists(o.data_dir) && !std::filesystem::is_directory(o.data_dir))
    return fail(2, "--data-dir " + platform::excerpt(o.data_dir) + ": not a folder");
  if (!o.screenshot.empty() && !can_be_written_later("--screenshot", o.screenshot, error)) return fail(2, error);
  if (!o.dump_state.empty() && o.dump_state != "-" && !can_be_written_later("--dump-state", o.dump_state, error))
    return fail(2, error);

  std::unique_ptr<platform::Engine> engine;
  try {
    engine = std::make_unique<platform::Engine>(config, registry);
  } catch (const platform::StoreInUse& e) {
    return fail(2, e.what());
  } catch (const std::exception& e) {
    return fail(1, e.what());
  }
  platform::Engine& e = *engine;
  // The settings hold the links the game opens: a bad one stops the game before it starts.
  // Without the file (a scenes folder of a test) the defaults stand.
  const std::string settings = LinkSettings::default_path(e);
  if (std::filesystem::exists(settings) && (!LinkSettings::read(settings, error) || !AdSettings::read(settings, error)))
    return fail(2, error);

  if (!o.export_sounds.empty()) {
    try {
      platform::export_clips(e.audio(), o.export_sounds);
    } catch (const std::runtime_error& err) {
      return fail(2, std::string("--export-sounds: ") + err.what());
    }
    return 0;
  }

  if (config.seeded) {
    // Replayable runs: the millisecond tick follows the game clock, offset by the seed.
    const auto base = static_cast<std::uint32_t>(config.seed);
    e.app().set_simulated_ticks([&e, base] { return base + static_cast<std::uint32_t>(e.time().unscaled_time * 1000); });
  }

  // The state is loaded as the first scene's loader would, so that --set can override it.
  GM::dataLoad(e.prefs());
  for (const auto& [field, value] : o.sets)
    if (!set_state_field(field, value, error)) return fail(2, "--set " + platform::excerpt(field) + ": " + error);

  AwayGuard away(e);

  if (!config.headless) {
    e.add_input_source([&e](platform::Input& in) { platform::pump_sdl_events(in, e.app(), e.lifecycle()); });
    e.set_dialog(std::make_unique<platform::SdlDialog>(e.log()));
  }
  e.set_ads(std::make_unique<platform::StandInAds>(e, *platform::StandInScript::mode(o.ads)));
  e.set_safe_area(std::make_unique<platform::FixedSafeArea>(o.safe_area));
  if (!o.input_script.empty()) e.add_input_source([&e, &script](platform::Input& in) { script.feed(e, in); });
  // The bot wishes for the run that --set asked for: the title's menus reset the choice.
  std::unique_ptr<bot::Autoplay> autoplay;
  if (o.autoplay) {
    autoplay = std::make_unique<bot::Autoplay>(bot::Wish{GM::game_level, GM::game_mode, GM::game_enemy});
    e.add_input_source([&e, &autoplay](platform::Input& in) { autoplay->feed(e, in); });
  }

  try {
    e.open_scene(o.scene);
  } catch (const platform::SceneError& err) {
    return fail(2, err.what());
  }

  const bool fixed_step = config.headless || o.dt.has_value();
  const float step = o.dt.value_or(kHeadlessStep);
  auto last = std::chrono::steady_clock::now();
  try {
    for (long frame = 0;; ++frame) {
      if (o.frames && frame >= *o.frames) break;
      if (o.seconds && e.time().unscaled_time + 1e-6 >= *o.seconds) break;
      if (e.app().quit_requested() || (autoplay && autoplay->finished())) break;
      float dt = step;
      if (!fixed_step) {
        const auto now = std::chrono::steady_clock::now();
        dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
      }
      e.step(dt);
      if (!fixed_step || (!config.headless && o.dt)) {
        // Windowed: hold the target frame rate.
        const auto budget = std::chrono::duration<double>(1.0 / std::max(1, e.time().target_frame_rate));
        const auto spent = std::chrono::steady_clock::now() - last;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
    }
  } catch (const platform::SceneError& err) {
    GM::dataSave(e.prefs());
    // A template copied while the game runs (an enemy, a survivor) is read only then.
    return fail(2, err.what());
  }
  // Every way out (the quit dialog, the window's close button, a signal, the end of a timed run) keeps the progress.
  GM::dataSave(e.prefs());

  if (!o.screenshot.empty()) {
    if (!e.renderer()) return fail(2, "--screenshot needs a window (drop --headless)");
    if (!e.renderer()->save_screenshot(o.screenshot)) return fail(1, "cannot write " + o.screenshot);
  }
  if (!o.dump_state.empty() && !write_dump(e, o.dump_state)) return fail(1, "cannot write " + o.dump_state);
  return 0;
}

}  // namespace game
