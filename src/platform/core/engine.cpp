/*
 * Owns the services and the current scene, and drives them frame by frame. The constructor picks
 * real or headless services from the config and ends with an empty scene; step then advances the
 * clock, input, physics, game logic, audio and rendering in a fixed order. Scene changes wait for
 * the end of the frame, so no hook of that frame loses its scene while running. Direct and
 * background loads both build the new scene beside the old one, swap it in through replace_scene,
 * and only then finish it.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <random>

#include "platform/ads/stand_in_ads.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/generated_clips.h"
#include "platform/core/scene_loader.h"
#include "platform/device/back_key.h"
#include "platform/device/link_opener.h"
#include "platform/device/main_thread_lifecycle.h"
#include "platform/device/safe_area.h"
#include "platform/device/vibrator.h"
#include "platform/dialog/scripted_dialog.h"
#include "platform/input/input.h"
#include "platform/nav/nav_bake_memory.h"
#include "platform/nav/nav_world.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/pref_store.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {
// Top-level objects a background load creates per frame.
constexpr int kObjectsPerFrame = 48;
// Physics steps one frame may run, so that a long frame cannot snowball.
constexpr int kMaxPhysicsSteps = 8;

std::uint64_t initial_seed(const EngineConfig& c) { return c.seeded ? c.seed : std::random_device{}(); }
}  // namespace

// The parameter is moved into config_, so everything after it must read config_ and not config.
Engine::Engine(EngineConfig config, const Registry& registry)
    : config_(std::move(config)),
      registry_(registry),
      random_(initial_seed(config_)),
      templates_(config_.scenes_dir),
      input_(std::make_unique<Input>()) {
  links_ = config_.headless ? std::unique_ptr<LinkOpener>(std::make_unique<RecordedLinks>())
                            : std::make_unique<SdlLinkOpener>();
  back_key_ = config_.platform == Platform::Android ? std::unique_ptr<BackKey>(std::make_unique<SdlBackKey>())
                                                    : std::make_unique<NoBackKey>();
  prefs_ = config_.prefs_path.empty() ? PrefStore::in_memory() : PrefStore::open(config_.prefs_path, log_);
  audio_ = std::make_unique<AudioSystem>(!config_.headless);
  // Needs audio_ to exist, and comes before the window so that the first scene's sounds get a head
  // start.
  if (!config_.first_scene.empty()) SceneBuilder::prepare_sounds(*this, config_.first_scene);
  ui_ = std::make_unique<UiSystem>();
  if (!config_.headless) {
    ui_->open_font(*this);  // read while the window opens
    window_ = Window::open(config_.window_width, config_.window_height, "NOCTARA", config_.gl_api);
    renderer_ = std::make_unique<Renderer>(*window_, config_.keeps_frames);
    input_->set_screen_size({window_->width(), window_->height()});
  } else {
    input_->set_screen_size({config_.window_width, config_.window_height});
  }
  // The rest side by side, once the window is up, so that no later scene waits for one.
  if (config_.sounds_ahead) audio_->prepare_in_background(generated_clip_names());
  dialog_ = std::make_unique<ScriptedDialog>();
  ads_ = std::make_unique<StandInAds>(*this);
  lifecycle_ = std::make_unique<MainThreadLifecycle>();
  safe_area_ = std::make_unique<FixedSafeArea>();
  vibrator_ = std::make_unique<DesktopVibrator>();
  nav_bakes_ = std::make_unique<NavBakeMemory>();
  // An unnamed empty scene keeps scene_ from being null: replace_scene reads the old scene even on
  // the first load.
  scene_ = std::make_unique<Scene>(*this, "");
}

Engine::~Engine() {
  // Scenes first: their objects still talk to audio and the renderer as they go.
  async_builder_.reset();
  scene_.reset();
}

void Engine::set_ads(std::unique_ptr<AdSdk> ads) { ads_ = std::move(ads); }
void Engine::set_dialog(std::unique_ptr<Dialog> dialog) { dialog_ = std::move(dialog); }
void Engine::set_back_key(std::unique_ptr<BackKey> back_key) { back_key_ = std::move(back_key); }
void Engine::set_lifecycle(std::unique_ptr<Lifecycle> lifecycle) { lifecycle_ = std::move(lifecycle); }
void Engine::set_audio(std::unique_ptr<AudioSystem> audio) { audio_ = std::move(audio); }
void Engine::set_safe_area(std::unique_ptr<SafeArea> safe_area) { safe_area_ = std::move(safe_area); }

void Engine::open_scene(const std::string& name) {
  SceneBuilder builder(*this, name);
  // The limit is far above any real scene's object count, so the build is not spread over frames
  // as a background load is.
  while (!builder.step(1 << 30)) {
  }
  replace_scene(builder.take());
  builder.finish(*scene_);
}

// Only the name is kept until the end of the frame. A later call in the same frame replaces it,
// and an empty name counts as no request.
void Engine::load_scene(const std::string& name) { pending_scene_ = name; }

AsyncLoad& Engine::load_scene_async(const std::string& name) {
  // A new call replaces both the builder and the AsyncLoad, so a reference returned earlier is
  // valid only until then.
  async_builder_ = std::make_unique<SceneBuilder>(*this, name);
  async_load_ = std::make_unique<AsyncLoad>();
  return *async_load_;
}

void Engine::keep_alive(Object& root) {
  // Trees move between scenes whole, so the topmost parent is what gets recorded, once however
  // often it is asked for.
  Object* top = &root;
  while (top->parent()) top = top->parent();
  if (std::find(kept_alive_.begin(), kept_alive_.end(), top) == kept_alive_.end()) kept_alive_.push_back(top);
}

void Engine::replace_scene(std::unique_ptr<Scene> next) {
  // A kept object may have been destroyed since: keep only those the scene still holds.
  std::erase_if(kept_alive_, [this](Object* o) {
    const auto& live = scene_->objects();
    // The address is compared first: a kept pointer may dangle, and destroyed() is called only on
    // an object the scene still owns.
    return std::none_of(live.begin(), live.end(), [o](const auto& p) { return p.get() == o && !o->destroyed(); });
  });
  // Kept trees must leave the old scene before the next line destroys it with everything it still
  // holds.
  for (Object* root : kept_alive_) next->adopt(scene_->release_tree(*root));
  scene_ = std::move(next);
  physics_accumulator_ = 0;
}

void Engine::advance_async_load() {
  if (!async_builder_) return;
  const bool ready = async_builder_->step(kObjectsPerFrame);
  // Building fills the first nine tenths: a half-built scene reports 0.45. The value 1 is set only
  // after the swap and finish.
  async_load_->progress_ = 0.9f * async_builder_->progress();
  if (!ready) return;
  // Moving the builder out leaves async_builder_ null, so later frames return at the top.
  auto builder = std::move(async_builder_);
  replace_scene(builder->take());
  builder->finish(*scene_);
  async_load_->progress_ = 1;
  async_load_->done_ = true;
}

void Engine::step(float unscaled_dt) {
  time_.frame += 1;
  time_.unscaled_delta_time = unscaled_dt;
  // A time scale of 0 freezes scaled waits and adds no physics time, while ads still get the real
  // step.
  time_.delta_time = unscaled_dt * time_.time_scale;
  time_.unscaled_time += unscaled_dt;
  time_.time += time_.delta_time;

  // 1. Input, then controls and taps.
  input_->begin_frame();
  for (auto& source : input_sources_) source(*input_);
  ui_->process_input(*scene_, *input_);
  ads_->update(unscaled_dt);
  lifecycle_->update();

  // 2. Fixed physics steps on scaled time.
  physics_accumulator_ += time_.delta_time;
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
  // tolerance lets a sum that rounding left just short still count as a full step.
  for (int n = 0; n < kMaxPhysicsSteps && physics_accumulator_ + 1e-7 >= time_.fixed_delta_time; ++n) {
    scene_->physics().step(time_.fixed_delta_time);
    physics_accumulator_ -= time_.fixed_delta_time;
  }
  // Only the step limit can leave more than a step behind. With steps of 0.02, a 0.25 frame runs
  // eight, using 0.16, and the remaining 0.09 is dropped instead of burdening the next frame.
  if (physics_accumulator_ > time_.fixed_delta_time) physics_accumulator_ = 0;

  // 3-6. Starts, updates, sequences, tweens, agents, late updates.
  scene_->run_starts();
  scene_->run_updates();
  scene_->run_coroutines(time_.time, time_.frame);
  scene_->tweens().update();
  scene_->nav().update(time_.delta_time);
  audio_->update(*scene_, time_.delta_time, unscaled_dt);
  scene_->run_late_updates();

  // 7. Render.
  if (renderer_) {
    renderer_->render(*scene_, *ui_);
    window_->swap();
    // From the second frame on, so that the first frame shows as soon as it can.
    if (time_.frame > 1) renderer_->warm_up_step();
  }

  // 8. End of frame: destroys, then a scene change.
  scene_->flush_destroyed();
  if (!pending_scene_.empty()) {
    const std::string name = std::move(pending_scene_);
    // Cleared before opening, so that a load requested while the scene opens is kept for the next
    // frame.
    pending_scene_.clear();
    // A direct load wins: the unfinished background scene is discarded.
    async_builder_.reset();
    open_scene(name);
  } else {
    advance_async_load();
  }
}

}  // namespace platform
