#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A sound: mono samples at a sample rate.
struct AudioClip {
  std::string name;
  int sample_rate = 22050;
  std::vector<float> samples;  ///< -1..1
  float length() const { return sample_rate ? static_cast<float>(samples.size()) / sample_rate : 0.0f; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
