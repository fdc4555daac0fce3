#pragma once
// The sound device: OpenAL Soft mixes in loopback mode, rendered inside SDL's
// audio callback. SDL falls back to its dummy driver where no sound card is.
#include <map>
#include <memory>
#include <utility>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace platform {

/// How one voice is heard this frame.
struct VoiceMix {
  float gain = 1;     ///< Linear: group, volume and mute together.
  Vec3 position{0};   ///< Relative to the listener, in OpenAL's axes (right, up, back).
  bool loop = false;
};

/// The open device and its voices, one OpenAL source each.
class SoundOutput {
 public:
  /// Opens the device; null when neither a sound card nor SDL's dummy driver will open.
  static std::unique_ptr<SoundOutput> open();
  ~SoundOutput();
  SoundOutput(const SoundOutput&) = delete;
  SoundOutput& operator=(const SoundOutput&) = delete;

  /// Starts a voice playing a clip from `offset` seconds; returns its handle (0 when it could not).
  unsigned start(const AudioClipRef& clip, float offset, const VoiceMix& mix);
  /// Applies this frame's mix; a paused voice holds its place.
  void update(unsigned voice, const VoiceMix& mix, bool paused);
  /// Stops a voice and frees it.
  void stop(unsigned voice);
  /// Mixes the next frames as interleaved stereo floats (the device's callback does this too).
  void render(float* stereo, int frames);
  /// Frames per second of the mix.
  int sample_rate() const;

 private:
  struct Device;  // the SDL device and the OpenAL loopback device and context
  explicit SoundOutput(std::unique_ptr<Device> device);
  unsigned buffer_for(const AudioClipRef& clip);

  std::unique_ptr<Device> device_;
  std::map<const AudioClip*, std::pair<AudioClipRef, unsigned>> buffers_;  // clip kept alive with its buffer
};

}  // namespace platform
