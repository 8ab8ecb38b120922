/*
 * Builds mono note buffers from fresh oscillators, filters and envelopes, and mixes them into
 * interleaved buffers. Each voice allocates its frame count from seconds and rate, often with
 * extra room for the release, then steps its oscillators and filters one sample at a time and
 * applies an envelope. MixInto adds a mono buffer at a frame offset with constant-power panning,
 * optionally wrapping past the end back to the start so that looping music has no seam.
 */
#include "voices.h"

#include <cmath>

#include "rng.h"
#include "synth.h"

namespace {
// Truncates the frame count: 0.5 s at 44100 gives 22050 zeroed frames.
Mono Frames(double seconds, int rate) { return Mono(static_cast<size_t>(seconds * rate), 0.0f); }
}  // namespace

Mono Bell(double hz, double seconds, int rate) {
  Mono out = Frames(seconds, rate);
  Osc a(rate), b(rate), c(rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float body = Pluck(t, 0.002, seconds * 0.35) * a.Sine(hz);
    const float octave = 0.35f * Pluck(t, 0.002, seconds * 0.18) * b.Sine(hz * 2);
    // An inharmonic partial at 2.76 times the pitch that decays within about 40 ms whatever the
    // note length.
    const float clang = 0.18f * Pluck(t, 0.001, 0.04) * c.Sine(hz * 2.76);
    out[i] = body + octave + clang;
  }
  // The last 30% fades to silence so the long pluck tail does not cut off abruptly.
  FadeEdges(out, rate, 0.0, seconds * 0.3);
  return out;
}

Mono Lead(double hz, double seconds, int rate) {
  // The extra 0.08 s leaves room for the 0.07 s release after hold.
  Mono out = Frames(seconds + 0.08, rate);
  Osc osc(rate), lfo(rate);
  Biquad lp = Biquad::LowPass(hz * 6, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Vibrato begins only after 0.15 s; the depth of 0.004 is about 7 cents.
    const double vib = t > 0.15 ? 0.004 * lfo.Sine(5.5) : 0;
    const float env = Adsr(t, 0.008, 0.12, 0.6f, 0.07, seconds);
    out[i] = lp.Run(osc.Pulse(hz * (1 + vib), 0.25) * 0.6f) * env;
  }
  return out;
}

Mono PluckBass(double hz, double seconds, int rate) {
  // The extra 0.05 s covers the 0.05 s release.
  Mono out = Frames(seconds + 0.05, rate);
  Osc saw(rate), sub(rate);
  Biquad lp = Biquad::LowPass(hz * 5, 0.9, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float env = Adsr(t, 0.004, 0.18, 0.55f, 0.05, seconds);
    // The sine sub-oscillator bypasses the filter and carries the fundamental.
    out[i] = (lp.Run(saw.Saw(hz) * 0.5f) + 0.6f * sub.Sine(hz)) * env;
  }
  return out;
}

Mono ChordStab(const std::vector<double>& hz, double seconds, int rate) {
  Mono out = Frames(seconds + 0.06, rate);
  // Two oscillators for each note, each copied from Osc(rate) and so starting at phase 0: a
  // triangle at pitch and a pulse 0.3% sharp for a slight detune.
  std::vector<Osc> oscs(hz.size() * 2, Osc(rate));
  Biquad lp = Biquad::LowPass(2600, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    float s = 0;
    for (size_t k = 0; k < hz.size(); ++k)
      s += oscs[2 * k].Triangle(hz[k]) * 0.6f + oscs[2 * k + 1].Pulse(hz[k] * 1.003, 0.4) * 0.18f;
    // Dividing by the note count keeps the level independent of chord size.
    out[i] = lp.Run(s / hz.size()) * Adsr(t, 0.004, 0.06, 0.45f, 0.05, seconds);
  }
  return out;
}

Mono Brass(double hz, double seconds, int rate) {
  Mono out = Frames(seconds + 0.12, rate);
  Osc a(rate), b(rate), lfo(rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    const float env = Adsr(t, 0.03, 0.1, 0.8f, 0.1, seconds);
    const double vib = t > 0.2 ? 0.003 * lfo.Sine(5) : 0;
    // The second saw runs 0.4% sharp so the two beat against each other.
    const float raw = a.Saw(hz * (1 + vib)) * 0.5f + b.Saw(hz * 1.004 * (1 + vib)) * 0.5f;
    out[i] = raw * env;
  }
  // a fixed warm low-pass after the swell
  Biquad lp1 = Biquad::LowPass(hz * 4.5, 0.7, rate), lp2 = Biquad::LowPass(hz * 6, 0.7, rate);
  // Two low-passes in series on the enveloped signal give a steeper roll-off.
  for (float& s : out) s = lp2.Run(lp1.Run(s));
  return out;
}

Mono SteamWhistle(double seconds, int rate) {
  Mono out = Frames(seconds, rate);
  const double tones[] = {NoteHz(70), NoteHz(73), NoteHz(77)};  // B flat, D flat, F: a chime whistle
  Osc o[6] = {Osc(rate), Osc(rate), Osc(rate), Osc(rate), Osc(rate), Osc(rate)};
  Osc lfo(rate);
  Rng rng(0x5EA3);
  Biquad breath[3] = {Biquad::BandPass(tones[0], 8, rate), Biquad::BandPass(tones[1], 8, rate),
                      Biquad::BandPass(tones[2], 8, rate)};
  Biquad hiss = Biquad::HighPass(3000, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // the pitch sags up to its note as the steam valve opens
    const double bend = 1 - 0.06 * std::exp(-t / 0.05) + 0.002 * lfo.Sine(6);
    // Hold ends 0.2 s before the buffer end, so the 0.2 s release finishes exactly as the buffer
    // runs out.
    const float env = Adsr(t, 0.05, 0.1, 0.85f, 0.2, seconds - 0.2);
    float s = 0;
    // One noise sample feeds all three band-passes and the hiss filter in each frame.
    const float n = rng.noise();
    for (int k = 0; k < 3; ++k) {
      s += 0.5f * o[2 * k].Sine(tones[k] * bend) + 0.12f * o[2 * k + 1].Sine(tones[k] * 2 * bend);
      // Q 8 keeps each breath band narrow around its whistle tone.
      s += 1.5f * breath[k].Run(n);
    }
    s += 0.02f * hiss.Run(n);
    out[i] = s / 3 * env;
  }
  return out;
}

Mono Blip(double hz, double seconds, int rate) {
  Mono out = Frames(seconds, rate);
  Osc osc(rate);
  Biquad lp = Biquad::LowPass(hz * 5, 0.7, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    // The pluck's time constant scales with the note length.
    out[i] = lp.Run(osc.Pulse(hz, 0.25)) * Pluck(t, 0.002, seconds * 0.4);
  }
  FadeEdges(out, rate, 0.0, 0.01);
  return out;
}

void MixInto(std::vector<float>& dst, int channels, const Mono& src, long at, float gain, float pan, bool wrap) {
  const long frames = static_cast<long>(dst.size() / channels);
  // Constant-power pan: -1 sends everything left, 0 gives each side about 0.707 of the gain, 1
  // sends everything right.
  const float l = gain * static_cast<float>(std::cos((pan + 1) * kPi / 4));
  const float r = gain * static_cast<float>(std::sin((pan + 1) * kPi / 4));
  for (size_t i = 0; i < src.size(); ++i) {
    long f = at + static_cast<long>(i);
    // The double modulo also maps negative positions: with 100 frames, -3 becomes 97 and 105
    // becomes 5.
    if (wrap) f = ((f % frames) + frames) % frames;
    // Without wrap, frames falling outside the buffer are dropped.
    if (f < 0 || f >= frames) continue;
    if (channels == 1) {
      // Mono output ignores pan and applies only the gain.
      dst[f] += src[i] * gain;
    } else {
      dst[f * 2] += src[i] * l;
      dst[f * 2 + 1] += src[i] * r;
    }
  }
}
