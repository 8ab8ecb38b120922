// "Rattlebang Express": 16 bars at 120 beats a minute in C major (32 seconds), a boom-chuck
// bass and chords over the chuffing of the engine, a whistling lead and a real whistle at the
// half. Every note is written round the end of the buffer, so the last bar's tails sound at
// the start and the file loops without a seam.
#include <cmath>

#include "percussion.h"
#include "sounds.h"
#include "synth.h"
#include "voices.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBeat = kRate / 2;  // 120 beats a minute
constexpr int kBars = 16;
constexpr long kFrames = static_cast<long>(kBars) * 4 * kBeat;
// The music plays at full volume while the effects play at Sound x Master, a quarter at the
// default settings; a peak of -18 dBFS keeps the tune about 10 dB under a key tick or a chime.
constexpr float kMusicPeak = 0.125f;

struct Note {
  double beat;  // from the start of the bar
  int midi;
  double beats;
};

struct Chord {
  int root;  // bass note
  int fifth;
  std::vector<int> voicing;
};

const Chord kC{36, 43, {60, 64, 67}}, kC7{36, 43, {58, 64, 67}}, kF{41, 48, {60, 65, 69}},
    kG{43, 50, {59, 62, 67}}, kG7{43, 50, {59, 62, 65, 67}};
const Chord* const kChords[kBars] = {&kC, &kC, &kF, &kC, &kG, &kG, &kC, &kG7,
                                     &kC, &kC7, &kF, &kF, &kC, &kG, &kC, &kG7};

const std::vector<Note> kMelody[kBars] = {
    {{0, 67, .5}, {.5, 72, .5}, {1, 76, .5}, {1.5, 79, .5}, {2, 76, 1}, {3, 72, 1}},
    {{0, 74, .5}, {.5, 76, .5}, {1, 77, .5}, {1.5, 76, .5}, {2, 74, 1}, {3, 72, 1}},
    {{0, 81, 1}, {1, 81, .5}, {1.5, 79, .5}, {2, 77, 1}, {3, 81, 1}},
    {{0, 79, 1.5}, {1.5, 76, .5}, {2, 72, 2}},
    {{0, 71, .5}, {.5, 74, .5}, {1, 79, .5}, {1.5, 77, .5}, {2, 76, 1}, {3, 74, 1}},
    {{0, 74, .5}, {.5, 76, .5}, {1, 77, 1}, {2, 79, 1}, {3, 83, 1}},
    {{0, 84, 1}, {1, 79, 1}, {2, 76, 1}, {3, 79, 1}},
    {{0, 77, 1}, {1, 74, 1}, {2, 71, 2}},
    {{0, 76, .5}, {.5, 79, .5}, {1, 84, 1}, {2, 84, .5}, {2.5, 83, .5}, {3, 84, 1}},
    {{0, 82, 1}, {1, 79, 1}, {2, 76, 1}, {3, 72, 1}},
    {{0, 77, .5}, {.5, 79, .5}, {1, 81, 1}, {2, 84, 1}, {3, 81, 1}},
    {{0, 79, .5}, {.5, 81, .5}, {1, 79, 1}, {2, 77, 2}},
    {{0, 76, 1}, {1, 79, 1}, {2, 84, 1}, {3, 88, 1}},
    {{0, 86, 1.5}, {1.5, 84, .5}, {2, 83, 1}, {3, 79, 1}},
    {{0, 84, 1}, {1, 76, .5}, {1.5, 77, .5}, {2, 79, 1}, {3, 76, 1}},
    {{0, 74, 1}, {1, 77, 1}, {2, 71, 1}, {3, 74, 1}},
};

long At(int bar, double beat) { return static_cast<long>((bar * 4 + beat) * kBeat); }
double Secs(double beats) { return beats * kBeat / kRate; }

void Percussion(std::vector<float>& mix) {
  const Mono kick = Kick(kRate), snare = Snare(kRate), hat = ClosedHat(kRate), open = OpenHat(kRate);
  const Mono crash = Crash(kRate);
  // the engine's chuff on every sixteenth: CHUFF-a-chuff-a
  const float accent[4] = {1.0f, 0.35f, 0.6f, 0.35f};
  for (int bar = 0; bar < kBars; ++bar) {
    for (int s = 0; s < 16; ++s) {
      const Mono puff = Chuff(Secs(0.3), kRate, 0xC0FFu + bar * 16 + s);
      MixInto(mix, 2, puff, At(bar, s * 0.25), 0.22f * accent[s % 4], s % 2 ? 0.25f : -0.25f, true);
    }
    MixInto(mix, 2, kick, At(bar, 0), 0.55f, 0, true);
    MixInto(mix, 2, kick, At(bar, 2), 0.5f, 0, true);
    MixInto(mix, 2, snare, At(bar, 1), 0.22f, 0.1f, true);
    MixInto(mix, 2, snare, At(bar, 3), 0.25f, 0.1f, true);
    for (int beat = 0; beat < 4; ++beat) MixInto(mix, 2, hat, At(bar, beat + 0.5), 0.08f, 0.35f, true);
    if (bar % 4 == 3) {  // a fill into the next phrase
      MixInto(mix, 2, snare, At(bar, 3.5), 0.18f, -0.2f, true);
      MixInto(mix, 2, open, At(bar, 3.5), 0.06f, 0.35f, true);
    }
    if (bar % 8 == 0) MixInto(mix, 2, crash, At(bar, 0), 0.12f, -0.3f, true);
  }
}

void BassAndChords(std::vector<float>& mix) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = *kChords[bar];
    const Chord& next = *kChords[(bar + 1) % kBars];
    MixInto(mix, 2, PluckBass(NoteHz(c.root), Secs(0.9), kRate), At(bar, 0), 0.8f, 0, true);
    if (bar % 4 == 3) {
      // walk up to the next phrase's root
      const int walk[2] = {next.root - 3, next.root - 1};
      MixInto(mix, 2, PluckBass(NoteHz(c.fifth), Secs(0.9), kRate), At(bar, 2), 0.72f, 0, true);
      MixInto(mix, 2, PluckBass(NoteHz(walk[0]), Secs(0.45), kRate), At(bar, 3), 0.68f, 0, true);
      MixInto(mix, 2, PluckBass(NoteHz(walk[1]), Secs(0.45), kRate), At(bar, 3.5), 0.68f, 0, true);
    } else {
      MixInto(mix, 2, PluckBass(NoteHz(c.fifth), Secs(0.9), kRate), At(bar, 2), 0.72f, 0, true);
    }
    std::vector<double> hz;
    for (int n : c.voicing) hz.push_back(NoteHz(n));
    for (double beat : {1.0, 3.0, 3.5}) MixInto(mix, 2, ChordStab(hz, Secs(0.35), kRate), At(bar, beat), 0.38f, -0.35f, true);
    MixInto(mix, 2, ChordStab(hz, Secs(0.2), kRate), At(bar, 1.5), 0.2f, -0.35f, true);
  }
}

void Melody(std::vector<float>& mix) {
  for (int bar = 0; bar < kBars; ++bar)
    for (const Note& n : kMelody[bar]) {
      const Mono lead = Lead(NoteHz(n.midi), Secs(n.beats) * 0.92, kRate);
      MixInto(mix, 2, lead, At(bar, n.beat), 0.26f, 0.2f, true);
      // a dotted-eighth echo on the other side
      MixInto(mix, 2, lead, At(bar, n.beat + 0.75), 0.08f, -0.5f, true);
      MixInto(mix, 2, lead, At(bar, n.beat + 1.5), 0.035f, 0.5f, true);
      // a bell doubling an octave up in the second half brightens the repeat
      if (bar >= 8) MixInto(mix, 2, Bell(NoteHz(n.midi + 12), Secs(n.beats) + 0.2, kRate), At(bar, n.beat), 0.05f, 0.4f, true);
    }
}

}  // namespace

Sound MakeTrainTune() {
  Sound s;
  s.rate = kRate;
  s.channels = 2;
  s.samples.assign(static_cast<size_t>(kFrames) * 2, 0.0f);
  Percussion(s.samples);
  BassAndChords(s.samples);
  Melody(s.samples);
  // two toots of the whistle as the first half ends
  const Mono whistle = SteamWhistle(Secs(1.0), kRate);
  MixInto(s.samples, 2, whistle, At(7, 2), 0.22f, 0, true);
  MixInto(s.samples, 2, SteamWhistle(Secs(1.6), kRate), At(7, 3.0), 0.22f, 0, true);
  Normalize(s.samples, kMusicPeak);
  return s;
}
