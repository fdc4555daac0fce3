// Stand-in until the OpenAL backend lands: positions advance, nothing sounds.
#include "platform/audio/audio_system.h"

#include <cmath>

namespace platform {

bool AudioMixer::set_float(const std::string& name, float db) {
  auto it = params_.find(name);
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
  const char* name = g == MixerGroup::Bgm ? "bgm_vol" : g == MixerGroup::Se ? "se_vol" : "voice_vol";
  return std::pow(10.0f, params_.at(name) / 20.0f);
}

struct AudioSystem::Impl {};

AudioSystem::AudioSystem(bool) : impl_(std::make_unique<Impl>()) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::update(float, float) {}
AudioClipRef AudioSystem::clip(const std::string&) { return nullptr; }
void AudioSystem::play_clip_at_point(const AudioClipRef&, Vec3, MixerGroup, float) {}

AudioSource::~AudioSource() = default;
void AudioSource::play() {
  playing_ = clip_ != nullptr;
  time_ = 0;
}
void AudioSource::play_one_shot(const AudioClipRef&) {}
void AudioSource::stop() {
  playing_ = false;
  time_ = 0;
}
void AudioSource::on_attached() {}
void AudioSource::on_activity_changed() {}
void AudioSource::on_detached() {}

}  // namespace platform
