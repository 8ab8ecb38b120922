/*
 * Implements the oscillators, biquad filters, envelopes and whole-buffer passes that the sound
 * voices are built from. Osc keeps a phase in [0,1) that each waveform call reads and then steps
 * by hz/rate, so one Osc must be called once per sample. Saw and Pulse subtract polyBLEP
 * corrections at their jumps to limit aliasing. Biquad factories compute coefficients already
 * divided by a0, and Run keeps two samples of input and output history, so each filter serves one
 * stream in sample order.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

// Each 12 steps doubles the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace {
// Correction around a step of a naive wave, t the phase and dt the phase step.
double PolyBlep(double t, double dt) {
  // Just after a wrap, t maps onto [0,1) and the correction rises from -1 at t=0 to 0 at t=1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  // Just before a wrap, t maps onto (-1,0] and the correction rises from 0 to 1 at the jump.
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}
}  // namespace

double Osc::Advance(double hz) {
  // The phase before the step is returned, so the first sample uses the constructor's phase.
  const double p = ph_;
  ph_ += hz / rate_;
  // Subtracting the floor keeps the phase in [0,1) even when hz exceeds rate or is negative.
  ph_ -= std::floor(ph_);
  return p;
}

float Osc::Sine(double hz) { return static_cast<float>(std::sin(kTau * Advance(hz))); }

float Osc::Triangle(double hz) {
  const double p = Advance(hz);
  // Phase 0 gives -1, 0.5 gives 1, and the ramp returns to -1 at 1.
  return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
}

float Osc::Saw(double hz) {
  const double dt = hz / rate_;
  const double p = Advance(hz);
  return static_cast<float>(2 * p - 1 - PolyBlep(p, dt));
}

float Osc::Pulse(double hz, double width) {
  const double dt = hz / rate_;
  const double p = Advance(hz);
  double v = p < width ? 1.0 : -1.0;
  v += PolyBlep(p, dt);
  double q = p - width;
  if (q < 0) q += 1;
  v -= PolyBlep(q, dt);
  // centred on zero: a narrow pulse otherwise carries a DC offset of 2 * width - 1
  return static_cast<float>(v - (2 * width - 1));
}

namespace {
struct Coeffs {
  double w, cw, sw, alpha;
};
Coeffs Prep(double hz, double q, int rate) {
  // Clamping below Nyquist keeps w under pi: at 44100 Hz, a 30000 Hz request becomes 21609 Hz.
  const double w = kTau * std::min(hz, rate * 0.49) / rate;
  return {w, std::cos(w), std::sin(w), std::sin(w) / (2 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double hz, double q, int rate) {
  const Coeffs c = Prep(hz, q, rate);
  const double a0 = 1 + c.alpha;
  Biquad f;
  f.b0_ = (1 - c.cw) / 2 / a0;
  f.b1_ = (1 - c.cw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c.cw / a0;
  f.a2_ = (1 - c.alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double hz, double q, int rate) {
  const Coeffs c = Prep(hz, q, rate);
  const double a0 = 1 + c.alpha;
  Biquad f;
  f.b0_ = (1 + c.cw) / 2 / a0;
  f.b1_ = -(1 + c.cw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c.cw / a0;
  f.a2_ = (1 - c.alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q, int rate) {
  const Coeffs c = Prep(hz, q, rate);
  const double a0 = 1 + c.alpha;
  Biquad f;
  f.b0_ = c.alpha / a0;
  f.b1_ = 0;
  f.b2_ = -c.alpha / a0;
  f.a1_ = -2 * c.cw / a0;
  f.a2_ = (1 - c.alpha) / a0;
  return f;
}

float Biquad::Run(float x) {
  // Direct form I; the history starts at zero, so the first outputs ramp in from silence.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

float Adsr(double t, double attack, double decay, float sustain, double release, double hold) {
  if (t < 0) return 0;
  auto held = [&](double u) -> double {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  // While held, e.g. attack 0.01, decay 0.1, sustain 0.5 at t=0.06 gives 1 - 0.5*0.05/0.1 = 0.75.
  if (t < hold) return static_cast<float>(held(t));
  const double r = (t - hold) / release;
  if (r >= 1) return 0;
  // Release starts from the level reached at hold, so a note cut mid-attack does not jump, and
  // falls quadratically to zero.
  return static_cast<float>(held(hold) * (1 - r) * (1 - r));
}

float Pluck(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

void FadeEdges(std::vector<float>& mono, int rate, double in_seconds, double out_seconds) {
  const size_t n = mono.size();
  // Fade lengths are capped at the buffer size; a zero length skips its loop, avoiding a division
  // by zero.
  const size_t fin = std::min(n, static_cast<size_t>(in_seconds * rate));
  const size_t fout = std::min(n, static_cast<size_t>(out_seconds * rate));
  for (size_t i = 0; i < fin; ++i) mono[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fin));
  // Indexed from the end, so the last sample is multiplied by zero.
  for (size_t i = 0; i < fout; ++i) mono[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fout));
}

void Normalize(std::vector<float>& samples, float peak) {
  float m = 0;
  for (float s : samples) m = std::max(m, std::fabs(s));
  // A silent buffer is left untouched rather than dividing by zero.
  if (m <= 0) return;
  const float k = peak / m;
  for (float& s : samples) s *= k;
}

float SoftClip(float x) { return static_cast<float>(std::tanh(x)); }
