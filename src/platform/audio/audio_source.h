#pragma once
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace platform {

/// Which mixer group a source plays through; each has a volume parameter.
enum class MixerGroup { Bgm, Se, Voice };

/// Plays clips from its object's position (3D) or flat (2D).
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

  /// Plays the clip from its start.
  void play();
  /// Plays a clip once over whatever else plays on this source.
  void play_one_shot(const AudioClipRef& clip);
  /// Stops and rewinds to 0.
  void stop();
  bool is_playing() const { return playing_; }
  /// Playback position of the clip in seconds; 0 when stopped.
  float time() const { return time_; }

 protected:
  void on_attached() override;
  void on_activity_changed() override;
  void on_detached() override;

 private:
  friend class AudioSystem;
  AudioClipRef clip_;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = false;
  float volume_ = 1;
  float spatial_blend_ = 0;
  MixerGroup group_ = MixerGroup::Se;
  bool playing_ = false;
  float time_ = 0;
  unsigned al_source_ = 0;
};

}  // namespace platform
