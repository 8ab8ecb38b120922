/*
 * Synthesises drum and noise voices sample by sample into Mono buffers at a rate the caller
 * chooses. Each voice sizes its buffer from a fixed length and mixes oscillators with Rng noise
 * and biquad filters. It shapes them with Pluck envelopes and fades the tail with FadeEdges. Noise
 * seeds are fixed per voice, so the noise part repeats on every run. The closed hat, open hat and
 * crash all go through Cymbal and differ only in length, decay, high-pass corner and seed.
 */
#include "percussion.h"

#include <algorithm>
#include <cmath>

#include "rng.h"
#include "synth.h"

namespace {
// The length is truncated to whole frames: 0.45 s at 44100 Hz gives 19845 frames.
Mono Frames(double seconds, int rate) { return Mono(static_cast<size_t>(seconds * rate), 0.0f); }

// Six detuned square waves: the metallic ring under hi-hats and cymbals.
float Metal(Osc* o, double scale) {
  static const double kHz[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  float s = 0;
  for (int k = 0; k < 6; ++k) s += o[k].Pulse(kHz[k] * scale);
  return s / 6;
}

Mono Cymbal(double seconds, double tau, double highpass, int rate, unsigned seed) {
  Mono out = Frames(seconds, rate);
  Osc o[6] = {Osc(rate), Osc(rate, 0.3), Osc(rate, 0.6), Osc(rate, 0.1), Osc(rate, 0.8), Osc(rate, 0.5)};
  Rng rng(seed);
  Biquad hp1 = Biquad::HighPass(highpass, 0.7, rate), hp2 = Biquad::HighPass(highpass, 0.7, rate);
  Biquad bp = Biquad::BandPass(10000, 0.8, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Metal's partials are scaled by 8, so the 205.3 Hz partial sounds at 1642.4 Hz.
    const float raw = 0.6f * Metal(o, 8.0) + 0.5f * rng.noise();
    // Two identical high-pass stages in series cut the lows more steeply than one. The band-pass
    // path adds some filtered body near 10 kHz.
    const float s = hp2.Run(hp1.Run(raw)) + 0.3f * bp.Run(raw);
    out[i] = s * Pluck(t, 0.001, tau);
  }
  // The fade-out lasts at most 50 ms and a third of the length for short hits: the 0.12 s closed
  // hat fades over 0.04 s.
  FadeEdges(out, rate, 0.0, std::min(0.05, seconds / 3));
  return out;
}
}  // namespace

Mono Kick(int rate) {
  Mono out = Frames(0.45, rate);
  Osc body(rate);
  Rng rng(0x41C);
  Biquad click = Biquad::BandPass(3000, 1.0, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // The pitch falls from 160 Hz at the start toward 45 Hz; at 35 ms it is about 45 + 115/e ≈ 87
    // Hz.
    const double hz = 45 + 115 * std::exp(-t / 0.035);
    out[i] = body.Sine(hz) * Pluck(t, 0.001, 0.16) + 0.4f * click.Run(rng.noise()) * Pluck(t, 0.0005, 0.004);
  }
  FadeEdges(out, rate, 0.0, 0.05);
  return out;
}

Mono Snare(int rate) {
  Mono out = Frames(0.32, rate);
  Osc tone(rate), tone2(rate);
  Rng rng(0x5AA);
  Biquad hp = Biquad::HighPass(1200, 0.7, rate), lp = Biquad::LowPass(9000, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float drum = (0.6f * tone.Sine(185) + 0.3f * tone2.Sine(330)) * Pluck(t, 0.001, 0.045);
    const float wires = lp.Run(hp.Run(rng.noise())) * Pluck(t, 0.001, 0.085);
    out[i] = drum + 0.9f * wires;
  }
  FadeEdges(out, rate, 0.0, 0.04);
  return out;
}

Mono ClosedHat(int rate) { return Cymbal(0.12, 0.025, 7000, rate, 0xC1); }
Mono OpenHat(int rate) { return Cymbal(0.5, 0.16, 6000, rate, 0x0E); }
Mono Crash(int rate) { return Cymbal(1.8, 0.55, 3500, rate, 0xC5); }

Mono Tom(double hz, int rate) {
  Mono out = Frames(0.5, rate);
  Osc body(rate), over(rate);
  Rng rng(0x70);
  Biquad lp = Biquad::LowPass(2500, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // The tom starts at 1.5 times hz and glides down to hz, while its overtone follows at 1.5
    // times the body.
    const double f = hz * (1 + 0.5 * std::exp(-t / 0.04));
    out[i] = (body.Sine(f) + 0.25f * over.Sine(f * 1.5)) * Pluck(t, 0.001, 0.18) +
             0.2f * lp.Run(rng.noise()) * Pluck(t, 0.001, 0.02);
  }
  FadeEdges(out, rate, 0.0, 0.05);
  return out;
}

Mono Chuff(double seconds, int rate, unsigned seed) {
  Mono out = Frames(seconds, rate);
  Rng rng(seed);
  // The band-pass centre is drawn once per call from the seeded noise, so it lies between 1200 and
  // 1600 Hz.
  Biquad bp = Biquad::BandPass(1400 + 200 * rng.noise(), 0.9, rate);
  Biquad low = Biquad::LowPass(500, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float n = rng.noise();
    // The envelope ramps up linearly over 6 ms, then decays with a time constant of 30% of the
    // length; for a 0.2 s puff that is 0.06 s.
    const float env = static_cast<float>(std::min(1.0, t / 0.006) * std::exp(-t / (seconds * 0.3)));
    out[i] = (bp.Run(n) + 0.5f * low.Run(n)) * env;
  }
  FadeEdges(out, rate, 0.0, seconds * 0.3);
  return out;
}
