#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"

namespace platform {

/// The mixer: its exposed parameters are the volumes of the groups in dB.
class AudioMixer {
 public:
  /// Sets "bgm_vol", "se_vol" or "voice_vol" (dB; -80 is silent).
  bool set_float(const std::string& name, float db);
  /// Reads a parameter; false when there is no such parameter.
  bool get_float(const std::string& name, float& db) const;
  /// Linear gain of a group.
  float gain(MixerGroup g) const;

 private:
  std::map<std::string, float> params_{{"bgm_vol", 0}, {"se_vol", 0}, {"voice_vol", 0}};
};

/// Sound output: the mixer, the generated clips and every playing source; silent without a device.
class AudioSystem {
 public:
  /// Opens the sound device when asked; runs silently when there is none.
  explicit AudioSystem(bool open_device);
  ~AudioSystem();
  /// Advances playback by the frame's time.
  void update(float scaled_dt, float unscaled_dt);
  AudioMixer& mixer() { return mixer_; }
  /// A generated clip by name ("footsteps", "door_open"...); null when there is none.
  AudioClipRef clip(const std::string& name);
  /// Plays a clip at a world point on a source of its own, which outlives any object.
  void play_clip_at_point(const AudioClipRef& clip, Vec3 position, MixerGroup group, float volume = 1);

 private:
  struct Impl;
  AudioMixer mixer_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
