#pragma once
// The engine: owns the services and the current scene, and runs one frame at
// a time in a fixed order (see docs/architecture.md).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "platform/core/scene.h"
#include "platform/core/template.h"
#include "platform/core/time.h"
#include "platform/render/gl_api.h"

namespace platform {

class AdSdk;
class AudioSystem;
class BackKey;
class Dialog;
class Input;
class Lifecycle;
class LinkOpener;
class NavBakeMemory;
class PrefStore;
class Renderer;
class SafeArea;
class SceneBuilder;
class UiSystem;
class Vibrator;
class Window;

/// Which device the game runs on, or behaves as: it picks the device seams.
enum class Platform { Desktop, Android };

/// How an engine is set up.
struct EngineConfig {
  bool headless = true;             ///< No window, no sound device.
  GlApi gl_api = GlApi::Desktop33;  ///< The window's context: desktop OpenGL or OpenGL ES as on a phone.
  std::string scenes_dir = "scenes";  ///< Scene files and templates/.
  std::string prefs_path;           ///< Preference store file; empty keeps it in memory.
  std::uint64_t seed = 0;           ///< Seed of the shared random source.
  bool seeded = false;              ///< The seed was given: make the run replayable.
  Platform platform = Platform::Desktop;
  int window_width = 1136;
  int window_height = 640;
  std::string font_path;            ///< Font with Japanese glyphs; empty picks the default.
  std::string first_scene;          ///< The scene opened first, if known: its sounds are made while the window opens.
  bool sounds_ahead = false;        ///< Every sound is made from the start (once the window is open), beside the first scene's own and then behind the frames, so that no later scene waits for one.
  bool keeps_frames = true;         ///< Each frame is kept in a picture of its own for screenshots; else drawn onto the window where it can.
};

/// A scene load that runs over several frames.
class AsyncLoad {
 public:
  /// 0..0.9 while building, 1 once the scene is ready to take over.
  float progress() const { return progress_; }
  /// True once the new scene has replaced the old one.
  bool is_done() const { return done_; }

 private:
  friend class Engine;
  float progress_ = 0;
  bool done_ = false;
};

/// Runs scenes frame by frame and hands out the engine's services.
class Engine {
 public:
  Engine(EngineConfig config, const Registry& registry);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineConfig& config() const { return config_; }
  const Registry& registry() const { return registry_; }
  Time& time() { return time_; }
  Input& input() { return *input_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  App& app() { return app_; }
  PrefStore& prefs() { return *prefs_; }
  AudioSystem& audio() { return *audio_; }
  /// The last navmesh bake, which a scene baked again from the same solids takes instead of baking.
  NavBakeMemory& nav_bakes() { return *nav_bakes_; }
  UiSystem& ui() { return *ui_; }
  Dialog& dialog() { return *dialog_; }
  AdSdk& ads() { return *ads_; }
  /// Focus, background and memory warnings from the system.
  Lifecycle& lifecycle() { return *lifecycle_; }
  /// Links handed to the browser or store app.
  LinkOpener& links() { return *links_; }
  /// The system's back action (none on a desktop).
  const BackKey& back_key() const { return *back_key_; }
  /// The phone's safe area (none on a desktop) and vibration motor (a stand-in on a desktop).
  SafeArea& safe_area() { return *safe_area_; }
  Vibrator& vibrator() { return *vibrator_; }
  TemplateLibrary& templates() { return templates_; }
  /// The window and renderer; null in headless runs.
  Window* window() { return window_.get(); }
  Renderer* renderer() { return renderer_.get(); }

  /// The current scene.
  Scene& scene() { return *scene_; }
  /// Loads a scene file now, replacing the current scene (start-up, tests).
  void open_scene(const std::string& name);
  /// Replaces the scene with another at the end of this frame.
  void load_scene(const std::string& name);
  /// Builds a scene over the next frames; it replaces the current one once ready.
  AsyncLoad& load_scene_async(const std::string& name);
  /// Keeps an object (a root) alive across scene loads.
  void keep_alive(Object& root);

  /// Adds something that feeds the input at the start of every frame (event pump, script).
  void add_input_source(std::function<void(Input&)> source) { input_sources_.push_back(std::move(source)); }
  /// Runs one frame of this many real seconds.
  void step(float unscaled_dt);
  /// Replaces the ad SDK (tests script it).
  void set_ads(std::unique_ptr<AdSdk> ads);
  /// Replaces the dialog (tests script it).
  void set_dialog(std::unique_ptr<Dialog> dialog);
  /// Replaces the back key (tests turn a desktop into a phone).
  void set_back_key(std::unique_ptr<BackKey> back_key);
  /// Replaces the lifecycle (a device's own).
  void set_lifecycle(std::unique_ptr<Lifecycle> lifecycle);
  /// Replaces the sound output before any source plays (tests open a device in a headless run).
  void set_audio(std::unique_ptr<AudioSystem> audio);
  /// Replaces where the safe area comes from (the platform's, or fixed insets for tests).
  void set_safe_area(std::unique_ptr<SafeArea> safe_area);

 private:
  void replace_scene(std::unique_ptr<Scene> next);
  void advance_async_load();

  EngineConfig config_;
  const Registry& registry_;
  Time time_;
  Log log_;
  Random random_;
  App app_;
  TemplateLibrary templates_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Dialog> dialog_;
  std::unique_ptr<AdSdk> ads_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<BackKey> back_key_;
  std::unique_ptr<SafeArea> safe_area_;
  std::unique_ptr<Vibrator> vibrator_;
  std::unique_ptr<NavBakeMemory> nav_bakes_;
  std::unique_ptr<Scene> scene_;
  std::vector<Object*> kept_alive_;
  std::vector<std::function<void(Input&)>> input_sources_;
  std::string pending_scene_;
  std::unique_ptr<SceneBuilder> async_builder_;
  std::unique_ptr<AsyncLoad> async_load_;
  double physics_accumulator_ = 0;
};

}  // namespace platform
