#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/core/component.h"

namespace platform {

template <class T>
class ClassBuilder;

/// Which mixer group a source plays through; each has a volume parameter.
enum class MixerGroup { Bgm, Se, Voice };

/// Plays clips from its object's position (3D) or flat (2D).
/// On an inactive object it is silent and paused: it keeps its position and goes on once active again.
class AudioSource : public Component {
 public:
  ~AudioSource() override;
  const AudioClipRef& clip() const { return clip_; }
  void set_clip(AudioClipRef c) { clip_ = std::move(c); }
  bool loop() const { return loop_; }
  void set_loop(bool on) { loop_ = on; }
  /// Muted sources keep playing silently.
  bool mute() const { return mute_; }
  void set_mute(bool on) { mute_ = on; }
  float volume() const { return volume_; }
  void set_volume(float v) { volume_ = v; }
  /// 0 is flat (2D), 1 is positioned at the object (3D).
  float spatial_blend() const { return spatial_blend_; }
  void set_spatial_blend(float b) { spatial_blend_ = b; }
  MixerGroup group() const { return group_; }
  void set_group(MixerGroup g) { group_ = g; }
  /// Plays the clip when the source first becomes active and enabled.
  bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool on) { play_on_awake_ = on; }

  /// Plays the clip from its start.
  void play();
  /// Plays a clip once over whatever else plays on this source.
  void play_one_shot(const AudioClipRef& clip);
  /// Stops the clip and the one-shots, and rewinds to 0.
  void stop();
  /// The clip is playing (also while paused on an inactive object).
  bool is_playing() const { return playing_; }
  /// Playback position of the clip in seconds; 0 when stopped.
  float time() const { return main_.time; }
  /// One-shots still sounding on this source.
  int one_shots_playing() const { return static_cast<int>(one_shots_.size()); }

  /// Declares the fields scene files may set.
  static void declare(ClassBuilder<AudioSource>& c);

 protected:
  void on_attached() override;
  void on_activity_changed() override;
  void on_detached() override;

 private:
  friend class AudioSystem;
  void wake_if_active();  // play on awake, the first time the source is live
  void release_voices();

  AudioClipRef clip_;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = false;
  float volume_ = 1;
  float spatial_blend_ = 0;
  MixerGroup group_ = MixerGroup::Se;
  bool playing_ = false;
  bool awoken_ = false;
  bool tracked_ = false;  // in the audio system's list of sources with something playing
  Voice main_;
  std::vector<Voice> one_shots_;
};

}  // namespace platform
