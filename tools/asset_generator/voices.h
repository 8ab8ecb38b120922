// Pitched instrument voices shared by the sound effects and the music. Each renders one note
// as mono samples that start and end at silence.
#pragma once

#include <vector>

using Mono = std::vector<float>;

Mono Bell(double hz, double seconds, int rate);             // struck chime with a bright partial
Mono Lead(double hz, double seconds, int rate);             // pulse lead with a little vibrato
Mono PluckBass(double hz, double seconds, int rate);        // round plucked bass
Mono ChordStab(const std::vector<double>& hz, double seconds, int rate);  // short organ-like chord
Mono Brass(double hz, double seconds, int rate);            // swelling brass for fanfares
Mono SteamWhistle(double seconds, int rate);                // three-tone train whistle with breath
Mono Blip(double hz, double seconds, int rate);             // square blip for arcade sounds

// Adds src into dst from frame at with gain, panned -1..1 into interleaved stereo when dst is
// stereo; with wrap the write wraps round the end of dst, for music that loops.
void MixInto(std::vector<float>& dst, int channels, const Mono& src, long at, float gain, float pan, bool wrap);
