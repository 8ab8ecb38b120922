// A small drum step sequencer: four 32-step patterns, one step every MTempo frames, with tracks
// 2..4 switched on or off at random for each cycle.
#pragma once

inline int MTempo = 6;     // frames per step
inline int MBeatbar = 8;   // a cycle is MBeatbar * 4 steps
inline int MTick = 0;      // frames since the tune started
inline int MNextBeat = 1;  // tick of the next step
inline int MTunePlay = 0;  // 1 while the sequencer runs

constexpr int SequencerSlot = 2;  // the Channel slot every drum strike uses

// Drums d1.wav .. d6.wav from "Instruments" beside the game folder, into MDrum.
int LoadInstruments();
// Sets the patterns and starts the sequencer; the first cycle is track 1 alone.
int PlayTune();
// One frame of the sequencer: call once per frame.
int TheBeatGoesOn();
// Strikes a sound on a channel slot, cutting off what still sounds there.
int PlayInst(int slot, int sound);
