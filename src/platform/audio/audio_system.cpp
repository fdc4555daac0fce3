/*
 * Makes generated clips on worker threads and carries the playing sounds forward frame by frame.
 * Clips pass from a worker through a future in making to the finished map, where clip() puts them.
 * Sources with something playing are tracked in a list, and update() works out each voice's gain
 * and place relative to the listener, then drops the voices that ended. Workers share just the
 * queue and the leaving flag with the caller; the clip maps have no lock, so the calls that use
 * them must come from one thread. Without a device the voices advance all the same, unheard.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/generated_clips.h"
#include "platform/audio/sound_output.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace platform {

namespace {
constexpr float kSilentDb = -80;
constexpr float kLoudestDb = 20;

const char* parameter_of(MixerGroup g) {
  switch (g) {
    case MixerGroup::Bgm: return "bgm_vol";
    case MixerGroup::Se: return "se_vol";
    case MixerGroup::Voice: return "voice_vol";
  }
  // Reached just for a value outside the enum; it still names a parameter that exists, as gain()
  // looks it up with at(), which throws otherwise.
  return "se_vol";
}

// Where the sounds are heard from.
struct Listener {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  // A world point seen from the listener, in OpenAL's right-handed axes (x right, y up, z back).
  Vec3 relative(Vec3 world) const {
    // Undoing the listener's turn gives its own axes, with z forward; the flip makes that z back.
    // For a listener at the origin, unturned, a point at (1, 0, 2) becomes (1, 0, -2), which is
    // ahead.
    const Vec3 local = glm::inverse(rotation) * (world - position);
    return {local.x, local.y, -local.z};
  }
};

// A clip played at a point, on no object.
struct PointSound {
  Voice voice;
  Vec3 position;
  MixerGroup group;
  float volume;
};
}  // namespace

bool AudioMixer::set_float(const std::string& name, float db) {
  auto it = params_.find(name);
  // Unknown names are refused rather than added, so the map keeps exactly its three volumes.
  if (it == params_.end()) return false;
  it->second = db;
  return true;
}

bool AudioMixer::get_float(const std::string& name, float& db) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  db = it->second;
  return true;
}

float AudioMixer::gain(MixerGroup g) const {
  const float db = params_.at(parameter_of(g));
  if (muted_ || db <= kSilentDb) return 0;
  // Decibels to amplitude: 0 gives 1, -20 gives 0.1, and anything from 20 up gives 10.
  return std::pow(10.0f, std::min(db, kLoudestDb) / 20.0f);
}

// A clip to be made, and where it is handed over.
using ClipOrder = std::pair<std::string, std::promise<AudioClipRef>>;

// Background workers side by side: enough to have every clip made before a load needs it, few enough to leave
// a phone's cores to the frames.
int background_workers() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 2); }

// The clips the background workers have not begun, which each takes from the front one at a time; prepare()
// takes those a load needs now off it.
struct ClipQueue {
  std::mutex lock;
  std::deque<ClipOrder> waiting;
  int workers_running = 0;

  std::optional<ClipOrder> take_next() {
    std::lock_guard<std::mutex> held(lock);
    if (waiting.empty()) {
      // The worker signs off under the same lock that showed the queue empty. An order added later
      // therefore finds it gone from the count and starts a new worker, rather than waiting for
      // one about to exit.
      --workers_running;
      return std::nullopt;
    }
    ClipOrder next = std::move(waiting.front());
    waiting.pop_front();
    return next;
  }
  std::optional<ClipOrder> take(const std::string& name) {
    std::lock_guard<std::mutex> held(lock);
    auto it = std::find_if(waiting.begin(), waiting.end(), [&name](const ClipOrder& o) { return o.first == name; });
    if (it == waiting.end()) return std::nullopt;
    ClipOrder taken = std::move(*it);
    waiting.erase(it);
    return taken;
  }
};

// The order of the members matters on destruction, which runs from the last up: workers goes first
// and waits for its threads while the queue and leaving they use still exist.
struct AudioSystem::Impl {
  std::unique_ptr<SoundOutput> output;
  std::map<std::string, AudioClipRef> clips;
  std::map<std::string, std::future<AudioClipRef>> making;  // started by prepare() or prepare_in_background()
  std::atomic<bool> leaving{false};                          // background clips not begun are dropped
  ClipQueue queue;
  std::vector<std::future<void>> workers;                    // waited for, after leaving is set

  // Keeps a worker's future (its destructor waits for it), dropping those of workers that are done.
  void keep(std::future<void> worker) {
    // Only finished futures are erased, so the erase does not block the caller; destroying a
    // running one would wait for its thread.
    std::erase_if(workers, [](const std::future<void>& w) { return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    workers.push_back(std::move(worker));
  }
  std::vector<AudioSource*> sources;  // those with something playing
  std::vector<PointSound> points;
  Listener listener;

  // Carries a voice through one frame; false once it has ended.
  bool play(Voice& v, const VoiceMix& mix, bool paused, float dt) {
    if (output) {
      if (v.handle) output->update(v.handle, mix, paused);
      else if (!paused) v.handle = output->start(v.clip, v.time, mix);
    }
    return paused || v.advance(dt, mix.loop);
  }
  void release(Voice& v) {
    if (v.handle && output) output->stop(v.handle);
    // Clearing the handle makes a second release of the same voice do nothing.
    v.handle = 0;
  }
};

AudioSystem::AudioSystem(bool open_device) : impl_(std::make_unique<Impl>()) {
  if (open_device) impl_->output = SoundOutput::open();
}

AudioSystem::~AudioSystem() {
  // Set before the members are destroyed, so workers hand out null for the orders left instead of
  // making them; a clip already begun is finished first.
  impl_->leaving = true;
  for (PointSound& p : impl_->points) impl_->release(p.voice);
}

SoundOutput* AudioSystem::output() { return impl_->output.get(); }

void AudioSystem::prepare(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (impl_->clips.contains(name)) continue;
    if (!impl_->making.contains(name)) {
      // The name is captured by value, because the caller's list may be gone before the thread is.
      impl_->making.emplace(name, std::async(std::launch::async, [name] { return generate_clip(name); }));
      continue;
    }
    // Still waiting behind others for the background worker: it gets a thread of its own.
    if (std::optional<ClipOrder> order = impl_->queue.take(name))
      impl_->keep(std::async(std::launch::async, [order = std::move(*order)]() mutable {
        order.second.set_value(generate_clip(order.first));
      }));
  }
}

void AudioSystem::prepare_in_background(const std::vector<std::string>& names) {
  ClipQueue& queue = impl_->queue;
  std::lock_guard<std::mutex> held(queue.lock);
  for (const std::string& name : names) {
    // Each name enters making as it is queued, so one repeated in the list is queued once.
    if (impl_->clips.contains(name) || impl_->making.contains(name)) continue;
    queue.waiting.emplace_back(name, std::promise<AudioClipRef>());
    impl_->making.emplace(name, queue.waiting.back().second.get_future());
  }
  // Counts orders left from earlier calls too, and workers still running. With one order waiting
  // and none running, one worker starts; with five, up to two. They block on the lock until this
  // call returns.
  const int wanted = std::min(background_workers(), static_cast<int>(queue.waiting.size()));
  for (; queue.workers_running < wanted; ++queue.workers_running)
    impl_->keep(std::async(std::launch::async, [&queue, &leaving = impl_->leaving] {
      while (std::optional<ClipOrder> next = queue.take_next())
        next->second.set_value(leaving ? nullptr : generate_clip(next->first));
    }));
}

bool AudioSystem::ready(const std::string& name) const {
  if (impl_->clips.contains(name)) return true;
  auto pending = impl_->making.find(name);
  return pending != impl_->making.end() &&
         pending->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void AudioSystem::wait_for(const std::vector<std::string>& names, std::chrono::milliseconds longest) const {
  // One deadline for the whole list: with 100 ms in all, a first clip that takes 80 leaves 20 for
  // the rest. Names nobody is making are skipped.
  const auto until = std::chrono::steady_clock::now() + longest;
  for (const std::string& name : names)
    if (auto pending = impl_->making.find(name); pending != impl_->making.end()) pending->second.wait_until(until);
}

AudioClipRef AudioSystem::clip(const std::string& name) {
  auto it = impl_->clips.find(name);
  if (it != impl_->clips.end()) return it->second;
  AudioClipRef made;
  if (auto pending = impl_->making.find(name); pending != impl_->making.end()) {
    // Blocks until the worker delivers. get() empties the future, so the entry has to be erased.
    made = pending->second.get();
    impl_->making.erase(pending);
  } else {
    made = generate_clip(name);
  }
  // A null result is not kept, so asking again for an unknown name goes back to generate_clip().
  if (made) impl_->clips[name] = made;
  return made;
}

void AudioSystem::play_clip_at_point(const AudioClipRef& clip, Vec3 position, MixerGroup group, float volume) {
  if (!clip) return;
  // The voice has no output handle yet; the next update() starts it.
  impl_->points.push_back({Voice{clip}, position, group, volume});
}

std::vector<PlayingSound> AudioSystem::playing() const {
  std::vector<PlayingSound> out;
  for (const AudioSource* s : impl_->sources)
    if (s->is_playing() && s->clip())
      out.push_back({s->clip()->name, s->transform().position(), s->spatial_blend() > 0, s->mute()});
  for (const PointSound& p : impl_->points)
    if (p.voice.clip) out.push_back({p.voice.clip->name, p.position, true, false});
  return out;
}

int AudioSystem::point_sounds_playing() const { return static_cast<int>(impl_->points.size()); }

void AudioSystem::track(AudioSource& source) {
  // tracked_ mirrors membership of the list, so a source playing several sounds is in it once.
  if (source.tracked_) return;
  source.tracked_ = true;
  impl_->sources.push_back(&source);
}

void AudioSystem::release(Voice& voice) { impl_->release(voice); }

void AudioSystem::forget(AudioSource& source) {
  if (!source.tracked_) return;
  source.tracked_ = false;
  std::erase(impl_->sources, &source);
}

void AudioSystem::update(Scene& scene, float /*scaled_dt: sound runs on real time*/, float unscaled_dt) {
  Impl& m = *impl_;
  // With no main camera the listener stays where it last was.
  if (const Camera* cam = Camera::main(scene)) m.listener = {cam->transform().position(), cam->transform().rotation()};
  for (AudioSource* s : m.sources) {
    const bool paused = !s->active_and_enabled();
    VoiceMix mix;
    mix.gain = s->mute_ ? 0 : mixer_.gain(s->group_) * std::clamp(s->volume_, 0.0f, 1.0f);
    // The blend pulls the sound toward the listener: at 0 it sits right on it, at 0.5 an object 4
    // units ahead is heard 2 ahead.
    mix.position = std::clamp(s->spatial_blend_, 0.0f, 1.0f) * m.listener.relative(s->transform().position());
    mix.loop = s->loop_;
    if (s->playing_ && !m.play(s->main_, mix, paused, unscaled_dt)) {
      m.release(s->main_);
      s->playing_ = false;
    }
    // One-shots share the source's mix but must end, even on a looping source.
    mix.loop = false;
    std::erase_if(s->one_shots_, [&](Voice& v) {
      if (m.play(v, mix, paused, unscaled_dt)) return false;
      m.release(v);
      return true;
    });
    // Sources that fell silent, or were stopped since the last update, leave the list here, after
    // the loop, so that it is not changed while being walked.
    s->tracked_ = s->playing_ || !s->one_shots_.empty();
  }
  std::erase_if(m.sources, [](AudioSource* s) { return !s->tracked_; });
  std::erase_if(m.points, [&](PointSound& p) {
    const VoiceMix mix{p.volume * mixer_.gain(p.group), m.listener.relative(p.position), false};
    if (m.play(p.voice, mix, false, unscaled_dt)) return false;
    m.release(p.voice);
    return true;
  });
}

AudioSource::~AudioSource() = default;

void AudioSource::play() {
  AudioSystem& audio = engine().audio();
  // The old voice's handle must be released before main_ is overwritten, or its sound could no
  // longer be stopped.
  audio.release(main_);
  main_ = Voice{clip_};
  playing_ = clip_ != nullptr;
  if (playing_) audio.track(*this);
}

void AudioSource::play_one_shot(const AudioClipRef& clip) {
  if (!clip) return;
  one_shots_.push_back(Voice{clip});
  engine().audio().track(*this);
}

void AudioSource::stop() {
  release_voices();
  playing_ = false;
  main_ = Voice{};
  one_shots_.clear();
}

void AudioSource::release_voices() {
  AudioSystem& audio = engine().audio();
  audio.release(main_);
  for (Voice& v : one_shots_) audio.release(v);
}

void AudioSource::wake_if_active() {
  // The first live moment uses up the wake even when play_on_awake_ is off, so switching that on
  // later starts nothing. A source attached while inactive waits for on_activity_changed().
  if (awoken_ || !active_and_enabled()) return;
  awoken_ = true;
  if (play_on_awake_) play();
}

void AudioSource::on_attached() { wake_if_active(); }
void AudioSource::on_activity_changed() { wake_if_active(); }

void AudioSource::on_detached() {
  // The audio system holds a raw pointer to this source, so it must be forgotten here, before it
  // can be destroyed.
  release_voices();
  engine().audio().forget(*this);
}

}  // namespace platform
