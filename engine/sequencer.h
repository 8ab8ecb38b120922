// A small drum step sequencer: four 32-step patterns, one step every MTempo frames, with tracks
// 2..4 switched on or off at random for each cycle.
#pragma once

extern int MTempo;     // frames per step
extern int MBeatbar;   // a cycle is MBeatbar * 4 steps
extern int MTick;      // frames since the tune started
extern int MNextBeat;  // tick of the next step
extern int MTunePlay;  // 1 while the sequencer runs

constexpr int SequencerSlot = 2;  // the Channel slot every drum strike uses

// Drums d1.wav .. d6.wav from "Instruments" beside the game folder, into MDrum.
int LoadInstruments();
// Sets the patterns and starts the sequencer; the first cycle is track 1 alone.
int PlayTune();
// One frame of the sequencer: call once per frame.
int TheBeatGoesOn();
// Strikes a sound on a channel slot, cutting off what still sounds there.
int PlayInst(int slot, int sound);
