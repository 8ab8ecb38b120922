// Building blocks of the sound synthesis: oscillators, envelopes, filters and mixing.
#pragma once

#include <vector>

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

double NoteHz(double midi);  // 69 = A4 = 440 Hz

// One oscillator with its own phase; each call advances it by one sample at frequency hz.
class Osc {
 public:
  explicit Osc(int rate, double phase = 0) : rate_(rate), ph_(phase) {}
  float Sine(double hz);
  float Triangle(double hz);
  float Saw(double hz);                      // band-limited (polyBLEP)
  float Pulse(double hz, double width = 0.5);  // band-limited (polyBLEP), centred on zero

 private:
  double Advance(double hz);
  int rate_;
  double ph_;
};

// Biquad filter (RBJ cookbook forms).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q, int rate);
  static Biquad HighPass(double hz, double q, int rate);
  static Biquad BandPass(double hz, double q, int rate);
  float Run(float x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack-decay-sustain-release level at time t of a note held for hold seconds.
float Adsr(double t, double attack, double decay, float sustain, double release, double hold);
// A plucked shape: quick attack then exponential fall with the given time constant.
float Pluck(double t, double attack, double tau);

// Soft fade at both ends so nothing clicks.
void FadeEdges(std::vector<float>& mono, int rate, double in_seconds, double out_seconds);
// Scales so the loudest sample reaches peak.
void Normalize(std::vector<float>& samples, float peak);
// Gentle saturation that keeps loud mixes from clipping hard.
float SoftClip(float x);
