#pragma once
// Small synthesis kit the generated clips are made from: seeded noise,
// oscillators, filters, envelopes, a room and a few sound shapes (knocks,
// resonant pings, creaks, voices). Everything is deterministic.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform::synth {

/// Sample rate of every generated clip.
inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

/// Mono samples of a clip under construction.
using Samples = std::vector<float>;
/// A value that changes over a sound's own time (seconds).
using Curve = std::function<float(float)>;

/// Seeded random numbers: a clip's name always gives the same stream.
class Rng {
 public:
  explicit Rng(const std::string& seed);
  /// Uniform in [0, 1).
  float uniform() {
    // splitmix64: tiny, fast and the same on every platform.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
  }
  /// Uniform in [lo, hi).
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  /// Uniform in [-1, 1).
  float white() { return 2 * uniform() - 1; }

 private:
  std::uint64_t state_;
};

/// A two-pole filter (lowpass, highpass or bandpass with 0 dB peak).
class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };
  Biquad(Kind kind, float freq, float q) : kind_(kind) { tune(freq, q); }
  /// Moves the cutoff or centre; the state is kept, so sweeps stay smooth.
  void tune(float freq, float q);
  float process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Kind kind_;
  float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A phase that runs at a (changing) frequency.
class Phase {
 public:
  /// Starts at a number of cycles already run (only the fraction counts).
  explicit Phase(double cycles = 0) : phase_(cycles - std::floor(cycles)) {}
  /// Advances by one sample at freq Hz and returns the phase in [0, 1).
  float step(float freq) {
    const double now = phase_;
    phase_ += static_cast<double>(freq) / kRate;
    // Frequencies stay below the sample rate: one subtraction keeps the phase in [0, 1)
    // and is cheaper than floor, which ran for every oscillator of every sample.
    if (phase_ >= 1) phase_ -= 1;
    else if (phase_ < 0) phase_ += 1;
    return static_cast<float>(now);
  }
  float sine(float freq) { return std::sin(2 * kPi * step(freq)); }
  float saw(float freq) { return 2 * step(freq) - 1; }

 private:
  double phase_ = 0;
};

/// Number of samples in a span of seconds.
inline int frames(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
/// Builds a sound sample by sample from a function of time (called in order, one sample after another); its
/// last 5 ms fade out. A template, so that the function's work joins the loop's instead of being a call a sample.
template <class Sound>
Samples render(float seconds, Sound&& at) {
  Samples s(frames(seconds));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = at(static_cast<float>(i) / kRate);
  // A short fade at the end, so that a sound cut before it has died away does not click.
  const std::size_t fade = std::min<std::size_t>(s.size(), frames(0.005f));
  for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
  return s;
}
/// Adds a sound into another, starting at a time and scaled.
void mix(Samples& into, const Samples& sound, float at_seconds, float gain = 1);
/// Exponential decay with a time constant, 1 at t = 0.
inline float decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }
/// Linear rise over `attack` seconds, then exponential decay.
float hit(float t, float attack, float tau);
/// 0 outside [start, end]; rises over `rise` and falls over `fall` seconds (raised cosine).
float gate(float t, float start, float end, float rise, float fall);
/// Soft saturation that keeps small signals unchanged.
void saturate(Samples& s, float drive);
/// Scales so that the loudest sample is at `peak_db` dBFS.
void normalize(Samples& s, float peak_db);
/// A room: dense echoes fading over `size` seconds, mixed in at `wet`.
void reverb(Samples& s, float size, float wet);
/// Cuts to `seconds` and folds what runs past the end over the start, so the clip loops without a click.
void make_loop(Samples& s, float seconds, float fade_seconds);

/// A sine whose pitch falls from f0 to f1 (the body of a thump or kick).
Samples thump(float f0, float f1, float tau, float seconds);
/// Filtered noise with a hit envelope (a knock, a click, a burst).
Samples burst(Rng& rng, Biquad filter, float attack, float tau, float seconds);
/// One resonant mode of a struck object: frequency, level, decay time.
struct Mode {
  float freq, level, tau;
};
/// A struck object ringing in its modes (metal, wood, glass).
Samples ping(std::initializer_list<Mode> modes, float seconds);
/// Stick-slip pulses (a hinge, a plank) at a changing rate through resonances.
Samples creak(Rng& rng, const Curve& rate, std::initializer_list<Mode> body, const Curve& level, float seconds);

/// Vowel shape: three formant frequencies and bandwidths (Hz).
struct Vowel {
  float f1, f2, f3, bw1 = 80, bw2 = 100, bw3 = 140;
};
/// A blend of two vowel shapes.
Vowel blend(const Vowel& a, const Vowel& b, float t);
/// How a voice sounds over its time: each curve a function of the time alone, asked in any order.
struct VoiceShape {
  Curve pitch;              ///< Fundamental, Hz.
  Curve loudness;           ///< Voiced level, 0..1.
  Curve breath;             ///< Aspiration noise level, 0..1.
  std::function<Vowel(float)> vowel;
  float jitter = 0.01f;     ///< Random pitch wobble, share of the pitch.
  float roughness = 0;      ///< Alternating pulse levels and flutter (a growl).
};
/// A voice: a glottal buzz and breath noise through moving formants.
Samples voice(Rng& rng, const VoiceShape& shape, float seconds);

}  // namespace platform::synth
