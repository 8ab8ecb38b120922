// The typing game's sound effects and the badge jingle.
// 1 correct key, 2 wrong key, 3..6 line done (four chimes), 7 verse end and game over,
// 8 the train's whistle, 9 a coin.
#include <cmath>

#include "rng.h"
#include "sounds.h"
#include "synth.h"
#include "voices.h"

namespace {

constexpr int kRate = 44100;

Sound Finish(Mono m, float peak) {
  FadeEdges(m, kRate, 0.002, 0.01);
  Normalize(m, peak);
  Sound s;
  s.rate = kRate;
  s.samples = std::move(m);
  return s;
}

long At(double seconds) { return static_cast<long>(seconds * kRate); }

// A soft wooden tick: short enough to follow fast typing.
Sound KeyTick() {
  Mono m(At(0.07), 0.0f);
  Osc osc(kRate);
  Rng rng(0x71C);
  Biquad bp = Biquad::BandPass(5000, 1.2, kRate);
  for (size_t i = 0; i < m.size(); ++i) {
    const double t = double(i) / kRate;
    const double hz = 1250 + 500 * std::exp(-t / 0.006);
    m[i] = osc.Sine(hz) * Pluck(t, 0.0008, 0.012) + 0.25f * bp.Run(rng.noise()) * Pluck(t, 0.0005, 0.003);
  }
  return Finish(m, 0.9f);
}

// A low, rough buzz that falls a little: clearly "no" without being shrill.
Sound WrongBuzz() {
  Mono m(At(0.3), 0.0f);
  Osc a(kRate), b(kRate), sub(kRate);
  Biquad lp = Biquad::LowPass(1400, 0.9, kRate);
  for (size_t i = 0; i < m.size(); ++i) {
    const double t = double(i) / kRate;
    const double fall = 1 - 0.08 * t / 0.3;
    const float raw = 0.5f * a.Saw(110 * fall) + 0.5f * b.Pulse(116.5 * fall, 0.3) + 0.4f * sub.Sine(55 * fall);
    m[i] = lp.Run(raw) * Adsr(t, 0.004, 0.05, 0.8f, 0.07, 0.22);
  }
  return Finish(m, 0.7f);
}

// Rising chimes: each a different little figure, picked at random at the end of a line.
Sound LineChime(const std::vector<int>& notes, double step) {
  Mono m(At(step * notes.size() + 0.6), 0.0f);
  for (size_t k = 0; k < notes.size(); ++k) {
    const double len = k + 1 == notes.size() ? 0.6 : 0.35;
    MixInto(m, 1, Bell(NoteHz(notes[k]), len, kRate), At(step * k), k + 1 == notes.size() ? 1.0f : 0.8f, 0, false);
  }
  return Finish(m, 0.85f);
}

// Ta-ta-ta-taaa on brass over a bell chord: a bonus or the end of the game.
Sound Fanfare() {
  Mono m(At(1.6), 0.0f);
  const int lead[] = {67, 67, 67, 72};
  const double starts[] = {0.0, 0.12, 0.24, 0.36};
  for (int k = 0; k < 4; ++k) {
    const double len = k == 3 ? 0.9 : 0.09;
    MixInto(m, 1, Brass(NoteHz(lead[k]), len, kRate), At(starts[k]), 1.0f, 0, false);
    MixInto(m, 1, Brass(NoteHz(lead[k] - 5), len, kRate), At(starts[k]), 0.5f, 0, false);
  }
  for (int n : {64, 67, 72, 76}) MixInto(m, 1, Bell(NoteHz(n + 12), 1.1, kRate), At(0.36), 0.25f, 0, false);
  return Finish(m, 0.85f);
}

Sound Horn() { return Finish(SteamWhistle(0.85, kRate), 0.8f); }

// The classic two-note coin ping.
Sound CoinPing() {
  Mono m(At(0.45), 0.0f);
  MixInto(m, 1, Blip(NoteHz(83), 0.08, kRate), 0, 0.8f, 0, false);
  MixInto(m, 1, Blip(NoteHz(88), 0.38, kRate), At(0.075), 1.0f, 0, false);
  MixInto(m, 1, Bell(NoteHz(100), 0.3, kRate), At(0.075), 0.25f, 0, false);
  return Finish(m, 0.8f);
}

}  // namespace

Sound MakeSoundEffect(int n) {
  switch (n) {
    case 1: return KeyTick();
    case 2: return WrongBuzz();
    case 3: return LineChime({72, 76, 79}, 0.07);
    case 4: return LineChime({67, 71, 74, 79}, 0.06);
    case 5: return LineChime({76, 79, 84}, 0.08);
    case 6: return LineChime({65, 69, 72, 77}, 0.06);
    case 7: return Fanfare();
    case 8: return Horn();
    default: return CoinPing();
  }
}

// A happy sparkle: a quick major arpeggio rising into a ringing chord.
Sound MakeBadgeJingle() {
  Mono m(At(1.5), 0.0f);
  const int notes[] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) MixInto(m, 1, Bell(NoteHz(notes[k]), k == 4 ? 1.0 : 0.5, kRate), At(0.08 * k), 0.8f, 0, false);
  for (int n : {72, 76, 79}) MixInto(m, 1, Lead(NoteHz(n), 0.5, kRate), At(0.4), 0.25f, 0, false);
  for (int k = 0; k < 4; ++k) MixInto(m, 1, Bell(NoteHz(96 + (k % 2) * 3), 0.25, kRate), At(0.5 + 0.07 * k), 0.3f, 0, false);
  return Finish(m, 0.7f);
}
