/*
 * Builds sounds from code: noise, sine modes, impulses and a simple voice model, shaped by
 * envelopes and filters into sample buffers. The makers return new buffers of a given length,
 * while the effects work on a buffer in place, so callers can chain them. Random makers draw from
 * the caller's generator, so the order of the calls is part of the resulting sound. Filters and
 * resonators carry state from sample to sample and must be fed in time order.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <array>

namespace platform::synth {

namespace {
// Two-pole resonator ringing at a frequency with a decay time; fed impulses.
class Resonator {
 public:
  Resonator(float freq, float tau) {
    // The ring falls to 1/e in tau seconds, so tau must be above 0. gain_ cancels the
    // pitch-dependent build-up of the two poles, so an impulse of 1 rings at about 1 at any
    // frequency.
    const float r = std::exp(-1.0f / (tau * kRate));
    c1_ = 2 * r * std::cos(2 * kPi * freq / kRate);
    c2_ = -r * r;
    gain_ = std::sin(2 * kPi * freq / kRate);
  }
  float process(float x) {
    const float y = gain_ * x + c1_ * y1_ + c2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float c1_, c2_, gain_, y1_ = 0, y2_ = 0;
};

// Glottal flow over one period (Rosenberg shape): opens, closes, rests.
float glottal_flow(float phase) {
  constexpr float open = 0.4f, close = 0.16f;
  if (phase < open) return 0.5f * (1 - std::cos(kPi * phase / open));
  if (phase < open + close) return std::cos(0.5f * kPi * (phase - open) / close);
  return 0;
}
}  // namespace

Rng::Rng(const std::string& seed) : state_(1469598103934665603ull) {
  for (unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ull;  // FNV-1a of the name
}

void Biquad::tune(float freq, float q) {
  // Keeps the filter clear of zero and of half the sample rate, where sin(w) vanishes and the
  // filter degenerates. Tuning replaces the coefficients alone, so a running filter can be moved
  // mid-sound.
  freq = std::clamp(freq, 10.0f, 0.45f * kRate);
  const float w = 2 * kPi * freq / kRate;
  const float alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  switch (kind_) {
    case Kind::Lowpass:
      b0_ = b2_ = (1 - c) / 2 / a0;
      b1_ = (1 - c) / a0;
      break;
    case Kind::Highpass:
      b0_ = b2_ = (1 + c) / 2 / a0;
      b1_ = -(1 + c) / a0;
      break;
    case Kind::Bandpass:
      b0_ = alpha / a0;
      b1_ = 0;
      b2_ = -alpha / a0;
      break;
  }
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

void mix(Samples& into, const Samples& sound, float at_seconds, float gain) {
  const int start = frames(at_seconds);
  // The buffer grows with silence when the sound reaches past its end. at_seconds must not be
  // negative.
  if (into.size() < start + sound.size()) into.resize(start + sound.size());
  for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

float hit(float t, float attack, float tau) {
  if (t < 0) return 0;
  // An attack of 0 is fine: t < attack is then false and the division is never reached.
  return t < attack ? t / attack : decay(t - attack, tau);
}

float gate(float t, float start, float end, float rise, float fall) {
  if (t <= start || t >= end) return 0;
  // The lower of the two ramps wins, so a gate shorter than rise plus fall never fully opens. With
  // a rise of 0.2 s, 0.1 s after the start gives 0.5.
  const float up = std::min(1.0f, (t - start) / rise), down = std::min(1.0f, (end - t) / fall);
  return 0.5f - 0.5f * std::cos(kPi * std::min(up, down));
}

void saturate(Samples& s, float drive) {
  // Quiet samples pass almost unchanged and loud ones bend toward 1 / drive: at drive 2 a sample
  // of 1 becomes about 0.48.
  for (float& x : s) x = std::tanh(drive * x) / drive;
}

void normalize(Samples& s, float peak_db) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  // Silence stays as it is; scaling it would divide by zero.
  if (peak <= 0) return;
  const float k = std::pow(10.0f, peak_db / 20) / peak;
  for (float& x : s) x *= k;
}

// The buffer keeps its length, so the tail needs silence left at its end to ring into.
void reverb(Samples& s, float size, float wet) {
  // Four damped combs into two allpasses: a small, dark room.
  struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float feedback = 0, low = 0;
  };
  std::array<Comb, 4> combs;
  const float comb_ms[] = {29.7f, 37.1f, 41.1f, 43.7f};
  for (std::size_t c = 0; c < combs.size(); ++c) {
    const float d = comb_ms[c] * 0.001f;
    // size is the time in seconds for the echoes to fall by 60 dB: with size 0.5 the 29.7 ms comb
    // keeps about 0.66 per trip. It must be above 0.
    combs[c] = {std::vector<float>(frames(d)), 0, std::pow(10.0f, -3 * d / size)};
  }
  struct Allpass {
    std::vector<float> line;
    std::size_t at = 0;
  };
  std::array<Allpass, 2> allpasses{Allpass{std::vector<float>(frames(5.0f * 0.001f))},
                                   Allpass{std::vector<float>(frames(1.7f * 0.001f))}};
  // A stretch at a time over which no line comes round to its start, so that the samples' loop tests nothing
  // and keeps the lines' places and the combs' lowpass in registers.
  for (std::size_t i = 0; i < s.size();) {
    // Every place stays below its line's length between stretches, so n is at least 1 and the loop
    // moves on.
    std::size_t n = s.size() - i;
    for (const Comb& c : combs) n = std::min(n, c.line.size() - c.at);
    for (const Allpass& a : allpasses) n = std::min(n, a.line.size() - a.at);
    float* comb_at[4];
    float low[4], feedback[4];
    for (std::size_t c = 0; c < 4; ++c) {
      comb_at[c] = combs[c].line.data() + combs[c].at;
      low[c] = combs[c].low;
      feedback[c] = combs[c].feedback;
    }
    float* allpass_at[2] = {allpasses[0].line.data() + allpasses[0].at, allpasses[1].line.data() + allpasses[1].at};
    for (std::size_t k = 0; k < n; ++k) {
      float& x = s[i + k];
      float out = 0;
      for (std::size_t c = 0; c < 4; ++c) {
        const float y = comb_at[c][k];
        low[c] = 0.7f * y + 0.3f * low[c];
        comb_at[c][k] = x + feedback[c] * low[c];
        out += y;
      }
      out *= 0.25f;
      for (float* line : allpass_at) {
        const float y = line[k];
        line[k] = out + 0.5f * y;
        out = y - out;
      }
      x = (1 - wet) * x + wet * out;
    }
    for (std::size_t c = 0; c < 4; ++c) {
      combs[c].low = low[c];
      // n never exceeds what is left of a line, so a place lands exactly on the end or before it;
      // an equality test is enough to wrap.
      if ((combs[c].at += n) == combs[c].line.size()) combs[c].at = 0;
    }
    for (Allpass& a : allpasses)
      if ((a.at += n) == a.line.size()) a.at = 0;
    i += n;
  }
}

void make_loop(Samples& s, float seconds, float fade_seconds) {
  const std::size_t n = frames(seconds), fade = frames(fade_seconds);
  // A shorter sound is padded with silence. The extra fade samples past the loop's end are what
  // gets blended into the start.
  s.resize(n + fade);
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal-power crossfade from what follows the end into the start.
    const float w = std::sin(0.5f * kPi * static_cast<float>(i) / fade);
    // At i = 0 the weight is 0, so the loop begins with s[n], the very sample that followed its
    // last one, and the seam is continuous.
    s[i] = s[i] * w + s[n + i] * std::sqrt(1 - w * w);
  }
  s.resize(n);
}

Samples thump(float f0, float f1, float tau, float seconds) {
  Phase p;
  return render(seconds, [&](float t) {
    // The pitch settles from f0 toward f1 with half the loudness's tau, so the drop is over well
    // before the sound has died away.
    const float f = f1 + (f0 - f1) * decay(t, tau * 0.5f);
    return p.sine(f) * hit(t, 0.002f, tau);
  });
}

// The filter is taken by value, so the caller's own is left untouched; the generator is shared and
// moves on.
Samples burst(Rng& rng, Biquad filter, float attack, float tau, float seconds) {
  return render(seconds, [&](float t) { return filter.process(rng.white()) * hit(t, attack, tau); });
}

Samples ping(std::initializer_list<Mode> modes, float seconds) {
  return render(seconds, [&](float t) {
    float v = 0;
    for (const Mode& m : modes) v += m.level * std::sin(2 * kPi * m.freq * t) * decay(t, m.tau);
    // A ramp over the first half millisecond softens the onset.
    return v * std::min(1.0f, t / 0.0005f);
  });
}

Samples creak(Rng& rng, const Curve& rate, std::initializer_list<Mode> body, const Curve& level, float seconds) {
  std::vector<Resonator> res;
  std::vector<float> gains;
  for (const Mode& m : body) {
    res.emplace_back(m.freq, m.tau);
    gains.push_back(m.level);
  }
  double phase = 0;
  return render(seconds, [&](float t) {
    float x = 0;
    // phase counts slips: a rate of 20 gives about 20 impulses a second, their spacing jittered by
    // the noise. Between them the resonators get 0 and ring on.
    phase += rate(t) * (1 + 0.3f * rng.white()) / kRate;
    if (phase >= 1) {
      phase -= 1;
      x = level(t) * rng.range(0.6f, 1.0f);  // each slip is a little different
    }
    float v = 0;
    for (std::size_t i = 0; i < res.size(); ++i) v += gains[i] * res[i].process(x);
    return v;
  });
}

Vowel blend(const Vowel& a, const Vowel& b, float t) {
  auto l = [t](float x, float y) { return x + (y - x) * t; };
  return {l(a.f1, b.f1), l(a.f2, b.f2), l(a.f3, b.f3), l(a.bw1, b.bw1), l(a.bw2, b.bw2), l(a.bw3, b.bw3)};
}

Samples voice(Rng& rng, const VoiceShape& shape, float seconds) {
  Biquad f1(Biquad::Kind::Bandpass, 700, 5), f2(Biquad::Kind::Bandpass, 1200, 8), f3(Biquad::Kind::Bandpass, 2500, 12);
  Biquad breath_tilt(Biquad::Kind::Highpass, 400, 0.7f);
  float wobble = 0, prev_flow = 0, pulse_level = 1;
  double phase = 0;
  int pulse = 0;
  Samples s(frames(seconds));
  // A block at a time, the formants moving at its start: the shape's curves first (functions of time alone),
  // then the glottis and the breath noise (the random draws in the same order), then the filters, so that
  // the filters' loop makes no calls.
  constexpr std::size_t kBlock = 32;
  float pitch[kBlock], loudness[kBlock], breath[kBlock], buzz[kBlock], noise[kBlock];
  for (std::size_t start = 0; start < s.size(); start += kBlock) {
    const std::size_t n = std::min(kBlock, s.size() - start);
    const auto time = [start](std::size_t k) { return static_cast<float>(start + k) / kRate; };
    const Vowel v = shape.vowel(time(0));
    // Q is centre over bandwidth: 700 Hz with a 140 Hz band gives 5. This runs before the first
    // sample, so the tunings given at construction are replaced at once.
    f1.tune(v.f1, v.f1 / v.bw1);
    f2.tune(v.f2, v.f2 / v.bw2);
    f3.tune(v.f3, v.f3 / v.bw3);
    for (std::size_t k = 0; k < n; ++k) pitch[k] = shape.pitch(time(k));
    for (std::size_t k = 0; k < n; ++k) loudness[k] = shape.loudness(time(k));
    for (std::size_t k = 0; k < n; ++k) breath[k] = shape.breath(time(k));
    for (std::size_t k = 0; k < n; ++k) {
      wobble += 0.002f * (rng.white() - wobble);  // slow random drift of the pitch
      const float f0 = pitch[k] * (1 + 20 * shape.jitter * wobble);
      phase += f0 / kRate;
      if (phase >= 1) {
        phase -= 1;
        // A rough voice alternates strong and weak pulses and flutters.
        pulse_level = 1 - shape.roughness * ((++pulse % 2) * 0.6f + 0.4f * rng.uniform());
      }
      const float flow = glottal_flow(static_cast<float>(phase)) * pulse_level;
      // The change in flow is what sounds. Its slope grows with the pitch, so dividing by f0 evens
      // out the level; the floor of 40 keeps a pitch near zero from blowing it up.
      buzz[k] = (flow - prev_flow) * kRate / (8 * std::max(f0, 40.0f));
      prev_flow = flow;
      noise[k] = rng.white();
    }
    for (std::size_t k = 0; k < n; ++k) {
      const float x = buzz[k] * loudness[k] + breath_tilt.process(noise[k]) * breath[k];
      s[start + k] = f1.process(x) + 0.6f * f2.process(x) + 0.3f * f3.process(x);
    }
  }
  return s;
}

}  // namespace platform::synth
