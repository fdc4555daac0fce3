#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"

namespace platform {

class Scene;
class SoundOutput;

/// The mixer: its exposed parameters are the volumes of the groups in dB.
class AudioMixer {
 public:
  /// Sets "bgm_vol", "se_vol" or "voice_vol" (dB; -80 is silent).
  bool set_float(const std::string& name, float db);
  /// Reads a parameter; false when there is no such parameter.
  bool get_float(const std::string& name, float& db) const;
  /// Linear gain of a group: 1 at 0 dB, 0 at -80 dB and below, 0 while muted.
  float gain(MixerGroup g) const;
  /// Silences every group at once, whatever the parameters say (the app is out of sight).
  void set_muted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

 private:
  std::map<std::string, float> params_{{"bgm_vol", 0}, {"se_vol", 0}, {"voice_vol", 0}};
  bool muted_ = false;
};

/// A sound playing now: what it is and where, as a caption would name it.
struct PlayingSound {
  std::string clip;        ///< The clip's name.
  Vec3 position{0};        ///< Where it plays in the world.
  bool spatial = false;    ///< Placed in the world, rather than heard the same everywhere.
  bool muted = false;
};

/// Sound output: the mixer, the generated clips and every playing source; silent without a device.
/// Playback positions follow real (unscaled) time, with or without a device.
class AudioSystem {
 public:
  /// Opens the sound device when asked; runs silently when there is none.
  explicit AudioSystem(bool open_device);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  /// Advances playback by the frame's real time and places the sounds around the scene's main camera.
  void update(Scene& scene, float scaled_dt, float unscaled_dt);
  AudioMixer& mixer() { return mixer_; }
  /// Starts making these clips on worker threads; a later clip() takes them
  /// ready or waits for them. Some take tens of milliseconds. Those still
  /// waiting for the background worker get threads of their own.
  void prepare(const std::vector<std::string>& names);
  /// Makes these clips behind the frames on a few worker threads, each taking the next in the list, so that a
  /// later scene finds them ready; clip() takes them as prepare's. Those not begun when the audio system goes
  /// are never made.
  void prepare_in_background(const std::vector<std::string>& names);
  /// The clip is made and kept, or a worker has finished it: clip() returns it at once.
  bool ready(const std::string& name) const;
  /// Waits at most this long in all for these clips to be ready; clip() waits for any that are not.
  void wait_for(const std::vector<std::string>& names, std::chrono::milliseconds longest) const;
  /// A generated clip by name ("footsteps", "door_open"...), made on first use; null when there is none.
  AudioClipRef clip(const std::string& name);
  /// Plays a clip at a world point on a source of its own, which outlives any object.
  void play_clip_at_point(const AudioClipRef& clip, Vec3 position, MixerGroup group, float volume = 1);
  /// Every sound playing now: each source's clip (muted ones too) and each sound at a point.
  std::vector<PlayingSound> playing() const;
  /// Sounds started by play_clip_at_point that still play.
  int point_sounds_playing() const;
  /// The device; null when running silently.
  SoundOutput* output();

 private:
  friend class AudioSource;
  struct Impl;
  void track(AudioSource& source);   // the source has something playing
  void release(Voice& voice);        // frees the voice's place in the output
  void forget(AudioSource& source);  // the source is going away
  AudioMixer mixer_;
  std::unique_ptr<Impl> impl_;
};

/// Writes every generated clip to DIR/NAME.wav (16-bit mono); throws std::runtime_error when it cannot.
void export_clips(AudioSystem& audio, const std::string& dir);

}  // namespace platform
