#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// A sound: mono samples at a sample rate. Made by make_clip.
struct AudioClip {
  std::string name;
  int sample_rate = 22050;
  std::vector<float> samples;  ///< -1..1
  /// The samples as 16-bit PCM, as the sound device and sound files take them. Made with the samples, off the
  /// main thread: converting a scene's sounds at their first play cost its first frame milliseconds.
  std::vector<std::int16_t> pcm;
  float length() const { return sample_rate ? static_cast<float>(samples.size()) / sample_rate : 0.0f; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// A clip of these samples, with their PCM: clipped, rounded to the nearest step, a sample that is not a number
/// silent.
inline AudioClipRef make_clip(std::string name, int sample_rate, std::vector<float> samples) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sample_rate = sample_rate;
  clip->samples = std::move(samples);
  clip->pcm.resize(clip->samples.size());
  std::transform(clip->samples.begin(), clip->samples.end(), clip->pcm.begin(), [](float x) -> std::int16_t {
    return x != x ? 0 : static_cast<std::int16_t>(std::lround(32767 * std::clamp(x, -1.0f, 1.0f)));
  });
  return clip;
}

}  // namespace platform
