// Polled keyboard and mouse input and the quit request. Key codes are the Windows virtual-key
// numbers. Every query also handles pending window events, so spin waits keep the window alive.
#pragma once

namespace plat {

// Presses since the last call for this key (auto-repeat does not count).
int KeyHit(int key);
bool KeyDown(int key);
// Next typed character (UTF-16 code), 0 when the queue is empty.
int GetChar();
// Empties the typed-character queue and the hit counts.
void FlushKeys();

// Buttons 1 left, 2 right, 3 middle.
int MouseHit(int button);
bool MouseDown(int button);
// Pointer position in design units.
float VirtualMouseX();
float VirtualMouseY();

// True once per request (window close button, Ctrl+C or SIGTERM): reading it clears it.
bool QuitRequested();

// Handles pending events without asking anything.
void PollEvents();
// Handles pending events, sleeping until the next one arrives or maxMs have passed: spin waits
// call it between their polls so they react at once without burning a core.
void WaitEvents(int maxMs);

}  // namespace plat
