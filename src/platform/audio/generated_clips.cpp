#include "platform/audio/generated_clips.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/clip_synth.h"

namespace platform {

using namespace synth;

namespace {

Biquad lowpass(float f, float q = 0.707f) { return Biquad(Biquad::Kind::Lowpass, f, q); }
Biquad highpass(float f, float q = 0.707f) { return Biquad(Biquad::Kind::Highpass, f, q); }
Biquad bandpass(float f, float q) { return Biquad(Biquad::Kind::Bandpass, f, q); }

// A hollow, slightly square tone (beeps, the coin): odd harmonics under an envelope.
Samples tone(float f, float seconds, const Curve& env) {
  Phase p;
  return render(seconds, [&](float t) {
    const float ph = 2 * kPi * p.step(f);
    return (std::sin(ph) + std::sin(3 * ph) / 4 + std::sin(5 * ph) / 9) * env(t);
  });
}

// A bell-like note: the partials of a small struck bar.
Samples chime(float f, float tau, float seconds) {
  return ping({{f, 1, tau}, {2 * f, 0.3f, tau * 0.45f}, {3.01f * f, 0.12f, tau * 0.25f}}, seconds);
}

// A short metallic tick: latches, clock escapements, switches.
Samples tick(Rng& rng, float f, float seconds = 0.08f) {
  Samples s = ping({{f, 0.5f, 0.014f}, {1.56f * f, 0.35f, 0.009f}, {2.24f * f, 0.18f, 0.005f}}, seconds);
  mix(s, burst(rng, bandpass(1.3f * f, 2), 0.0003f, 0.003f, 0.03f), 0, 0.5f);
  return s;
}

// One foot on a wooden floor: heel thump, the board's knock and ring, then the toe.
Samples footstep(Rng& rng, float weight) {
  Samples s = thump(110 * weight, 70 * weight, 0.05f, 0.3f);
  mix(s, burst(rng, bandpass(rng.range(500, 800), 1.2f), 0.001f, 0.025f, 0.2f), 0, 0.6f);
  mix(s, ping({{rng.range(170, 210), 0.35f, 0.09f}, {rng.range(390, 450), 0.2f, 0.05f}, {rng.range(820, 900), 0.1f, 0.03f}}, 0.35f), 0);
  mix(s, thump(140, 100, 0.03f, 0.15f), 0.07f, 0.3f);
  mix(s, burst(rng, bandpass(1200, 1), 0.001f, 0.015f, 0.1f), 0.07f, 0.3f);
  mix(s, burst(rng, highpass(2000), 0.01f, 0.04f, 0.12f), 0.1f, 0.05f);  // the sole scuffs
  return s;
}

Samples footsteps(Rng& rng) {
  Samples s(frames(2.5f));
  for (int i = 0; i < 4; ++i) mix(s, footstep(rng, i % 2 ? 0.92f : 1.0f), 0.02f + 0.5f * i, rng.range(0.85f, 1.0f));
  reverb(s, 0.4f, 0.12f);
  make_loop(s, 2.0f, 0.05f);
  normalize(s, -3);
  return s;
}

Samples breathing(Rng& rng) {
  // Four quick, shaky breaths: a hissing gasp in, a heavier moaning breath out.
  constexpr float cycle = 0.9f;
  float level[5];
  for (float& l : level) l = rng.range(0.8f, 1.0f);
  auto local = [](float t) { return std::fmod(t, cycle); };
  auto which = [&level](float t) { return level[std::min(4, static_cast<int>(t / cycle))]; };
  const Vowel in{400, 1800, 2700, 300, 400, 500}, out{650, 1150, 2500, 150, 200, 300};
  VoiceShape shape;
  shape.pitch = [=](float t) { return local(t) < 0.34f ? 330.0f : 125.0f; };
  shape.loudness = [=](float t) { return 0.05f * gate(local(t), 0, 0.32f, 0.1f, 0.1f) + 0.12f * gate(local(t), 0.36f, 0.85f, 0.08f, 0.3f); };
  shape.breath = [=](float t) {
    const float tremble = 1 + 0.25f * std::sin(2 * kPi * 11 * t);
    return which(t) * tremble * (0.7f * gate(local(t), 0, 0.32f, 0.12f, 0.08f) + gate(local(t), 0.36f, 0.85f, 0.06f, 0.3f));
  };
  shape.vowel = [=](float t) { return local(t) < 0.34f ? in : out; };
  shape.jitter = 0.03f;
  Samples s = voice(rng, shape, 4 * cycle + 0.2f);
  reverb(s, 0.5f, 0.12f);
  make_loop(s, 4 * cycle, 0.1f);
  normalize(s, -4);
  return s;
}

Samples enemy_touch(Rng& rng) {
  Samples s = thump(90, 45, 0.12f, 0.6f);
  mix(s, burst(rng, lowpass(2500), 0.001f, 0.06f, 0.4f), 0, 0.7f);
  // A screech at a tritone that bends down.
  Phase a, b;
  Biquad band = bandpass(1800, 1.5f);
  mix(s, render(1.1f, [&](float t) {
        const float f = 700 * (1 - 0.25f * t / 1.1f) * (1 + 0.02f * std::sin(2 * kPi * 9 * t));
        return band.process(a.saw(f) + b.saw(1.414f * f)) * hit(t, 0.01f, 0.35f);
      }), 0.02f, 1.5f);
  s.resize(frames(1.5f));
  saturate(s, 2);
  reverb(s, 1.0f, 0.25f);
  normalize(s, -1);
  return s;
}

Samples heartbeat(Rng& rng) {
  Samples s = thump(62, 42, 0.10f, 0.5f);
  mix(s, burst(rng, lowpass(150), 0.004f, 0.06f, 0.3f), 0, 0.5f);
  mix(s, thump(78, 52, 0.08f, 0.4f), 0.28f, 0.75f);
  mix(s, burst(rng, lowpass(180), 0.004f, 0.05f, 0.3f), 0.28f, 0.35f);
  s.resize(frames(0.9f));
  saturate(s, 3);  // harmonics, so that small speakers still carry the beat
  normalize(s, -1);
  return s;
}

Samples explosion(Rng& rng) {
  Samples s = burst(rng, highpass(800), 0.0005f, 0.03f, 0.3f);
  Biquad body = lowpass(3000, 0.9f);
  mix(s, render(3.0f, [&](float t) {
        body.tune(150 + 2850 * decay(t, 0.35f), 0.9f);
        return body.process(rng.white()) * hit(t, 0.005f, 0.7f);
      }), 0, 1.2f);
  Biquad rumble = lowpass(90, 0.8f);
  float drift = 0;
  mix(s, render(3.4f, [&](float t) {
        drift += 0.0005f * (rng.white() - drift);
        return rumble.process(rng.white()) * hit(t, 0.05f, 1.3f) * (1 + 40 * drift);
      }), 0, 4);
  mix(s, thump(60, 28, 0.6f, 2.0f), 0);
  for (int i = 0; i < 12; ++i) {
    const float at = rng.range(0.3f, 1.8f);
    mix(s, burst(rng, bandpass(rng.range(600, 2500), 2), 0.001f, 0.02f, 0.15f), at, rng.range(0.05f, 0.2f) * decay(at, 1));
  }
  s.resize(frames(3.5f));
  saturate(s, 1.5f);
  reverb(s, 1.8f, 0.3f);
  normalize(s, -0.5f);
  return s;
}

Samples pickup(Rng&) {
  Samples s(frames(0.8f));
  const float notes[] = {1046.5f, 1568.0f, 2093.0f};
  for (int i = 0; i < 3; ++i) mix(s, chime(notes[i], 0.18f, 0.6f), 0.07f * i, 0.6f);
  s.resize(frames(0.8f));
  reverb(s, 0.6f, 0.2f);
  normalize(s, -2);
  return s;
}

Samples coin(Rng&) {
  Samples s = tone(988, 0.075f, [](float t) { return 1 - t / 0.2f; });
  mix(s, tone(1319, 0.5f, [](float t) { return hit(t, 0.002f, 0.18f); }), 0.075f);
  reverb(s, 0.3f, 0.1f);
  normalize(s, -3);
  return s;
}

Samples unlock(Rng& rng) {
  Samples s = tick(rng, 2600, 0.1f);
  mix(s, thump(200, 150, 0.03f, 0.1f), 0, 0.4f);
  const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
  for (int i = 0; i < 4; ++i) mix(s, chime(notes[i], 0.35f, 0.9f), 0.12f + 0.08f * i, 0.5f);
  s.resize(frames(1.3f));
  reverb(s, 0.8f, 0.25f);
  normalize(s, -2);
  return s;
}

Samples skill(Rng& rng) {
  // A rising, shimmering sweep with a whoosh, then sparkles.
  auto env = [](float t) { return std::min(1.0f, t / 0.5f) * decay(std::max(0.0f, t - 0.5f), 0.15f); };
  Phase carrier, mod;
  Biquad whoosh = bandpass(400, 1.5f);
  Samples s = render(1.0f, [&](float t) {
    const float f = 220 * std::pow(8.0f, std::min(t, 0.8f) / 0.8f);
    whoosh.tune(2 * f, 1.5f);
    const float fm = 2 * (1 - t) * std::sin(2 * kPi * mod.step(1.5f * f));
    return (std::sin(2 * kPi * carrier.step(f) + fm) + 0.5f * whoosh.process(rng.white())) * env(t);
  });
  for (int i = 0; i < 6; ++i) mix(s, chime(rng.range(2000, 5000), 0.08f, 0.3f), rng.range(0.55f, 0.9f), 0.2f);
  s.resize(frames(1.6f));
  reverb(s, 1.2f, 0.35f);
  normalize(s, -2);
  return s;
}

Samples survivor_cry(Rng& rng) {
  // A man's frightened cry, "aaah-oh", rising then breaking down, with vibrato.
  VoiceShape shape;
  shape.pitch = [](float t) {
    const float contour = t < 0.25f ? 210 + 90 * t / 0.25f : 300 - 70 * std::min(1.0f, (t - 0.25f) / 0.85f);
    return contour * (1 + 0.03f * std::sin(2 * kPi * 5.5f * t));
  };
  shape.loudness = [](float t) { return gate(t, 0.02f, 1.15f, 0.08f, 0.35f); };
  shape.breath = [](float t) { return 0.6f * gate(t, 0, 0.08f, 0.02f, 0.04f) + 0.2f * gate(t, 0.02f, 1.15f, 0.08f, 0.35f); };
  const Vowel a{750, 1200, 2600}, o{500, 850, 2500};
  shape.vowel = [=](float t) { return blend(a, o, std::clamp((t - 0.6f) / 0.5f, 0.0f, 1.0f)); };
  shape.jitter = 0.02f;
  shape.roughness = 0.1f;
  Samples s = voice(rng, shape, 1.5f);
  reverb(s, 1.0f, 0.25f);
  normalize(s, -1);
  return s;
}

Samples bomb_plant(Rng& rng) {
  // Set down on the floor, twisted on, then it arms itself with beeps.
  Samples s = thump(130, 90, 0.04f, 0.2f);
  mix(s, ping({{1150, 0.35f, 0.12f}, {2730, 0.25f, 0.08f}, {4050, 0.12f, 0.05f}}, 0.4f), 0);
  mix(s, burst(rng, bandpass(900, 1.5f), 0.001f, 0.02f, 0.1f), 0, 0.4f);
  mix(s, tick(rng, 3200, 0.05f), 0.35f, 0.7f);
  auto beep = [](float t) { return gate(t, 0, 0.08f, 0.004f, 0.01f); };
  mix(s, tone(1760, 0.09f, beep), 0.55f, 0.35f);
  mix(s, tone(1760, 0.09f, beep), 0.75f, 0.35f);
  mix(s, tone(2093, 0.2f, [](float t) { return gate(t, 0, 0.18f, 0.004f, 0.03f); }), 0.95f, 0.4f);
  s.resize(frames(1.3f));
  reverb(s, 0.6f, 0.15f);
  normalize(s, -2);
  return s;
}

// The hinge's resonances: an old wooden door.
Samples hinge_creak(Rng& rng, const Curve& rate, const Curve& level, float seconds) {
  return creak(rng, rate, {{520, 1, 0.02f}, {910, 0.7f, 0.015f}, {1460, 0.5f, 0.012f}, {2300, 0.3f, 0.008f}}, level, seconds);
}

Samples door_open(Rng& rng) {
  Samples s = tick(rng, 2100);
  mix(s, thump(300, 250, 0.02f, 0.06f), 0, 0.2f);
  mix(s, hinge_creak(rng, [](float t) { return 20 + 50 * std::sin(kPi * std::min(1.0f, t / 1.2f)); },
                     [](float t) { return gate(t, 0, 1.3f, 0.3f, 0.5f); }, 1.35f), 0.12f, 0.6f);
  s.resize(frames(1.6f));
  reverb(s, 0.9f, 0.25f);
  normalize(s, -3);
  return s;
}

Samples door_close(Rng& rng) {
  Samples s = hinge_creak(rng, [](float t) { return 45 - 70 * t; }, [](float t) { return gate(t, 0, 0.38f, 0.1f, 0.1f); }, 0.38f);
  mix(s, thump(95, 60, 0.10f, 0.5f), 0.38f);
  mix(s, burst(rng, bandpass(350, 1), 0.001f, 0.05f, 0.3f), 0.38f, 0.8f);
  mix(s, ping({{180, 0.4f, 0.15f}, {410, 0.3f, 0.1f}, {760, 0.2f, 0.06f}}, 0.5f), 0.38f);
  mix(s, tick(rng, 2300), 0.40f, 0.6f);
  s.resize(frames(1.2f));
  reverb(s, 1.0f, 0.3f);
  normalize(s, -1);
  return s;
}

Samples door_locked(Rng& rng) {
  // The handle turns, the bolt clacks in the strike plate and the door rattles in its frame.
  Samples s = tick(rng, 1900, 0.05f);
  const std::pair<float, float> clacks[] = {{0.10f, 1.0f}, {0.19f, 0.8f}, {0.26f, 0.6f}, {0.45f, 0.9f}};
  for (auto [at, gain] : clacks) {
    const float v = rng.range(0.95f, 1.05f);
    Samples c = ping({{1650 * v, 0.5f, 0.03f}, {2900 * v, 0.3f, 0.02f}, {4300 * v, 0.15f, 0.01f}}, 0.15f);
    mix(c, burst(rng, bandpass(300, 1), 0.001f, 0.02f, 0.1f), 0, 0.5f);
    mix(c, thump(150, 110, 0.02f, 0.08f), 0, 0.3f);
    mix(s, c, at, gain);
  }
  s.resize(frames(0.8f));
  reverb(s, 0.6f, 0.2f);
  normalize(s, -2);
  return s;
}

Samples door_break(Rng& rng) {
  Samples s = thump(75, 40, 0.18f, 0.8f);
  mix(s, burst(rng, lowpass(4000), 0.001f, 0.15f, 0.8f), 0, 0.9f);
  mix(s, ping({{160, 0.5f, 0.2f}, {370, 0.35f, 0.12f}, {690, 0.2f, 0.08f}}, 0.8f), 0);
  // The plank gives way with a fast crack...
  mix(s, creak(rng, [](float t) { return 300 - 880 * std::min(t, 0.25f); }, {{1200, 1, 0.01f}, {2100, 0.7f, 0.008f}, {3400, 0.5f, 0.005f}},
               [](float t) { return decay(t, 0.12f); }, 0.4f), 0.01f, 0.6f);
  // ...splinters crackle, densest at first...
  for (int i = 0; i < 50; ++i) {
    const float u = rng.uniform(), at = 0.02f + 0.9f * u * u;
    mix(s, burst(rng, bandpass(rng.range(1500, 6000), 3), 0.0003f, rng.range(0.003f, 0.012f), 0.05f), at,
        rng.range(0.1f, 0.5f) * decay(at, 0.5f));
  }
  // ...and pieces fall to the floor.
  for (int i = 0; i < 7; ++i) {
    const float at = rng.range(0.3f, 1.6f), g = rng.range(0.1f, 0.3f), f = rng.range(150, 350);
    mix(s, thump(f, 0.8f * f, 0.03f, 0.15f), at, g);
    mix(s, burst(rng, bandpass(rng.range(400, 1200), 1.5f), 0.001f, 0.02f, 0.12f), at, g);
  }
  s.resize(frames(2.2f));
  saturate(s, 1.3f);
  reverb(s, 1.5f, 0.3f);
  normalize(s, -0.5f);
  return s;
}

Samples clock_tick(Rng& rng) {
  // A slow pendulum clock: tick and a lower tock, one a second, in a wooden case.
  Samples s(frames(2.2f));
  for (int i = 0; i < 2; ++i) {
    const float pitch = i ? 0.8f : 1.0f;
    Samples t = tick(rng, 2500 * pitch);
    mix(t, thump(420 * pitch, 380 * pitch, 0.012f, 0.05f), 0, 0.3f);
    mix(s, t, 0.01f + i, i ? 0.85f : 1.0f);
  }
  reverb(s, 0.5f, 0.15f);
  make_loop(s, 2.0f, 0.02f);
  normalize(s, -6);
  return s;
}

// One key of a keyboard: the click, the key's thock, then it bottoms out.
Samples key(Rng& rng, float weight) {
  Samples s = burst(rng, bandpass(rng.range(2500, 3800) / weight, 1.5f), 0.0003f, 0.004f, 0.04f);
  mix(s, ping({{rng.range(230, 300) / weight, 0.5f * weight, 0.012f * weight}, {rng.range(900, 1100) / weight, 0.2f, 0.006f}}, 0.08f), 0);
  mix(s, burst(rng, bandpass(1500 / weight, 1), 0.0003f, 0.006f * weight, 0.04f), 0.012f * weight, 0.3f * weight);
  return s;
}

Samples typing(Rng& rng) {
  Samples s(frames(1.3f));
  for (float at = 0.03f; at < 1.15f; at += rng.range(0.06f, 0.14f)) mix(s, key(rng, 1), at, rng.range(0.6f, 1.0f));
  s.resize(frames(1.3f));
  reverb(s, 0.3f, 0.1f);
  normalize(s, -3);
  return s;
}

Samples enter_key(Rng& rng) {
  Samples s = key(rng, 1.5f);
  mix(s, thump(160, 120, 0.02f, 0.1f), 0, 0.5f);
  mix(s, ping({{3100, 0.1f, 0.04f}}, 0.1f), 0.03f);  // the stabiliser wire rattles
  s.resize(frames(0.45f));
  reverb(s, 0.3f, 0.1f);
  normalize(s, -2);
  return s;
}

Samples voice_zombie(Rng& rng) {
  // Two rough growls with a wet breath between them.
  VoiceShape shape;
  shape.pitch = [](float t) { return 60 + 12 * std::sin(2 * kPi * t / 4.5f) + 8 * std::sin(2 * kPi * 1.3f * t); };
  shape.loudness = [](float t) {
    return gate(t, 0.1f, 1.9f, 0.2f, 0.5f) * (0.8f + 0.2f * std::sin(2 * kPi * 3.1f * t)) + 0.9f * gate(t, 2.3f, 4.1f, 0.15f, 0.6f);
  };
  shape.breath = [loud = shape.loudness](float t) {
    return 0.25f * loud(t) + 0.5f * gate(t, 1.95f, 2.25f, 0.1f, 0.1f) + 0.4f * gate(t, 4.15f, 4.45f, 0.1f, 0.1f);
  };
  const Vowel uh{600, 1000, 2400, 120, 150, 200}, oa{450, 800, 2300, 120, 150, 200};
  shape.vowel = [=](float t) { return blend(uh, oa, 0.5f + 0.5f * std::sin(2 * kPi * 0.6f * t)); };
  shape.jitter = 0.05f;
  shape.roughness = 0.7f;
  Samples s = voice(rng, shape, 4.7f);
  saturate(s, 3);
  reverb(s, 0.9f, 0.2f);
  make_loop(s, 4.5f, 0.1f);
  normalize(s, -3);
  return s;
}

// One syllable of a spoken or laughed phrase.
struct Syllable {
  float at, length, pitch;
  int vowel;
};
// The syllable under way at t (the last one begun), or a silent one before the first.
Syllable syllable_at(const std::vector<Syllable>& phrase, float t) {
  Syllable s{-1, 0, phrase.front().pitch, phrase.front().vowel};
  for (const Syllable& y : phrase)
    if (t >= y.at) s = y;
  return s;
}

Samples voice_knight(Rng& rng) {
  // A deep, mocking "ha-ha-ha" in a hall, a breath, and a shorter, lower laugh.
  std::vector<Syllable> laugh;
  for (int k = 0; k < 6; ++k) laugh.push_back({0.15f + 0.2f * k, 0.16f, 150.0f - 6 * k, 0});
  for (int k = 0; k < 3; ++k) laugh.push_back({2.1f + 0.2f * k, 0.16f, 122.0f - 5 * k, 0});
  auto current = [laugh](float t) { return syllable_at(laugh, t); };
  VoiceShape shape;
  shape.pitch = [=](float t) {
    const Syllable s = current(t);
    return s.pitch * (1 - 0.15f * std::min(1.0f, (t - s.at) / 0.15f));
  };
  shape.loudness = [=](float t) { return gate(t - current(t).at, 0.03f, current(t).length, 0.02f, 0.05f); };
  shape.breath = [=](float t) {
    const float u = t - current(t).at;
    return 0.6f * gate(u, 0, 0.05f, 0.01f, 0.02f) + 0.1f * gate(u, 0.03f, 0.16f, 0.02f, 0.05f) + 0.5f * gate(t, 1.6f, 1.9f, 0.1f, 0.1f);
  };
  const Vowel a{700, 1150, 2600}, i{300, 2200, 3000};
  shape.vowel = [=](float t) { return t > 1.5f && t < 2.0f ? i : a; };
  shape.jitter = 0.02f;
  shape.roughness = 0.15f;
  Samples s = voice(rng, shape, 3.4f);
  reverb(s, 1.4f, 0.3f);
  make_loop(s, 3.2f, 0.1f);
  normalize(s, -3);
  return s;
}

Samples voice_lumika(Rng& rng) {
  // A girl murmuring to herself: two soft phrases of hummed and half-spoken syllables.
  const std::vector<Syllable> murmur = {{0.2f, 0.25f, 300, 4}, {0.5f, 0.2f, 300, 0}, {0.75f, 0.3f, 300, 2},
                                        {1.1f, 0.4f, 300, 4},  {2.2f, 0.2f, 300, 1}, {2.45f, 0.3f, 300, 3},
                                        {2.8f, 0.25f, 300, 0}, {3.2f, 0.2f, 300, 2}, {3.45f, 0.5f, 300, 4}};
  // u, i, a, o and a hummed "m"; a girl's formants sit higher than a man's.
  const Vowel vowels[] = {{360, 1000, 2700}, {320, 2700, 3500}, {880, 1300, 2900}, {560, 960, 2800}, {290, 1400, 2600, 60, 300, 400}};
  auto current = [murmur](float t) { return syllable_at(murmur, t); };
  VoiceShape shape;
  shape.pitch = [=](float t) {
    const Syllable s = current(t);
    return s.pitch + 30 * std::sin(2 * kPi * 0.4f * t) - 25 * (t - s.at) / std::max(s.length, 0.1f);
  };
  shape.loudness = [=](float t) {
    const Syllable s = current(t);
    return gate(t - s.at, 0, s.length, 0.06f, 0.1f);
  };
  shape.breath = [=](float t) { return 0.15f * gate(t, 0.1f, 1.6f, 0.2f, 0.2f) + 0.15f * gate(t, 2.1f, 4.0f, 0.2f, 0.2f); };
  shape.vowel = [=](float t) { return vowels[current(t).vowel]; };
  shape.jitter = 0.015f;
  Samples s = voice(rng, shape, 5.2f);
  reverb(s, 1.0f, 0.25f);
  make_loop(s, 5.0f, 0.1f);
  normalize(s, -6);
  return s;
}

Samples music_drone(Rng& rng) {
  // Every frequency and sweep repeats a whole number of times in 16 s. Rendering
  // starts a few seconds before the period so that the filter and the room have
  // settled when it begins; the noise is then crossfaded over the seam.
  constexpr float period = 16, settle = 3;
  const float low[] = {588 / period, 589 / period, 880 / period, 882 / period, 1176 / period};
  const float high[] = {3320 / period, 3520 / period, 4978 / period};
  auto at = [](float f) { return Phase(f * (period - settle)); };
  Phase saws[] = {at(low[0]), at(low[1]), at(low[2]), at(low[3]), at(low[4])};
  Phase sub = at(low[0]), pads[] = {at(high[0]), at(high[1]), at(high[2])};
  Biquad dark = lowpass(200, 3);
  Biquad wind = bandpass(500, 0.8f);
  unsigned tick = 0;
  float ache = 0, shimmer = 0, gust = 0;
  Samples s = render(settle + period + 0.5f, [&](float local) {
    const float t = local - settle;
    float v = 0;
    for (int i = 0; i < 5; ++i) v += saws[i].saw(low[i]);
    // The sweep and the swells are slow: working them out every 32 samples
    // (under a millisecond) is inaudible and keeps the game's start quick.
    if (tick++ % 32 == 0) {
      dark.tune(200 + 500 * (0.5f - 0.5f * std::cos(2 * kPi * t / period)), 2.5f);
      ache = 0.5f - 0.5f * std::cos(2 * kPi * t / (period / 2));
      shimmer = 0.5f + 0.5f * std::sin(2 * kPi * t / period);
      gust = 0.5f + 0.5f * std::sin(2 * kPi * 3 * t / period);
    }
    v = dark.process(v * 0.3f) + 0.3f * sub.sine(low[0]);
    v += 0.15f * ache * (pads[0].sine(high[0]) + pads[1].sine(high[1]));
    v += 0.08f * shimmer * pads[2].sine(high[2]);
    v += 0.15f * gust * wind.process(rng.white());
    return v;
  });
  reverb(s, 2.5f, 0.35f);
  s.erase(s.begin(), s.begin() + frames(settle));
  make_loop(s, period, 0.5f);
  normalize(s, -6);
  return s;
}

using Recipe = Samples (*)(Rng&);
// The slowest to make first: background workers make them in this order, so that a load that comes early finds
// the long ones done and takes only short ones onto threads of its own.
const std::vector<std::pair<std::string, Recipe>>& recipes() {
  static const std::vector<std::pair<std::string, Recipe>> all = {
      {"music_drone", music_drone}, {"voice_zombie", voice_zombie}, {"voice_lumika", voice_lumika},
      {"breathing", breathing},     {"voice_knight", voice_knight}, {"explosion", explosion},
      {"footsteps", footsteps},     {"unlock", unlock},             {"door_break", door_break},
      {"skill", skill},             {"survivor_cry", survivor_cry}, {"enemy_touch", enemy_touch},
      {"pickup", pickup},           {"door_close", door_close},     {"door_open", door_open},
      {"bomb_plant", bomb_plant},   {"door_locked", door_locked},   {"typing", typing},
      {"clock_tick", clock_tick},   {"heartbeat", heartbeat},       {"coin", coin},
      {"enter_key", enter_key}};
  return all;
}

}  // namespace

const std::vector<std::string>& generated_clip_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (auto& [name, recipe] : recipes()) n.push_back(name);
    return n;
  }();
  return names;
}

AudioClipRef generate_clip(const std::string& name) {
  for (auto& [n, recipe] : recipes()) {
    if (n != name) continue;
    Rng rng(name);
    return make_clip(name, kRate, recipe(rng));
  }
  return nullptr;
}

}  // namespace platform
