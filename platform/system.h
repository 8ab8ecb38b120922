// Process-wide services of the platform: start and end, the clock, memory, folders, date texts
// and the seeded random-number generator.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// Starts display, audio, input and loaders; moves into the folder that holds the executable.
void Init();
void SetAppTitle(const std::string& title);
const std::string& AppTitle();
// Ends the process (shuts display and audio down first).
[[noreturn]] void EndProgram(int exitCode);

// Monotonic milliseconds since Init; never steps back during a run.
int Millisecs();
void Delay(int ms);

// Memory: collections happen only when asked for.
void SetManualCollection();
// Returns the number of bytes the collection handed back to the system.
long long CollectMemory();
long long MemoryInUse();

// Folders, relative to the current one. Returns false when the folder could not be entered.
bool ChangeDir(const std::string& path);
std::string CurrentDir();
// Creates one folder; true when it exists afterwards.
bool MakeDir(const std::string& path);
// 0 nothing of that name, 1 a file, 2 a folder.
int FileType(const std::string& path);
bool DeleteFile(const std::string& path);

// "%d %b %Y" with English month abbreviations, and "%H:%M:%S", of the local time now.
std::string CurrentDate();
std::string CurrentTime();

void SeedRnd(int seed);
// Both bounds inclusive; the bounds may come in either order.
int Rand(int low, int high);
// Low bound inclusive, high bound exclusive.
double Rnd(double low, double high);

}  // namespace plat
