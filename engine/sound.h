// Numbered sound effects on a pool of channels used in turn, and music on a channel of its own,
// both at the player's volumes.
#pragma once

constexpr int FirstEffectSlot = 20;
constexpr int LastEffectSlot = 255;

inline int LChan = FirstEffectSlot;  // the effect pool slot of Channel used last
inline int MusicChannel = 0;         // the channel of PlayMusic

// A volume setting (OptSound or OptMusic, in percent) under the master volume: 0.25 at 50 and 50.
float SettingVolume(int setting);
// Effect n (1..LastSound) at a rate (1 = its own, 0.25..4), a volume factor (0..1) and a pan (-1..1).
int PlaySFX(int n, float rate, float vol, float pan);
// Cues the sound on the pool's next slot, taking the slot from any effect still playing there, at
// the player's effect volume times vol, even when that is 0.
void PlayOnEffectPool(int sound, float vol, float pan, float rate);
// Plays the sound once, stopping the music before it; nothing when the music volume is 0.
int PlayMusic(int sound);
