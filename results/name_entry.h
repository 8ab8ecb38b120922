// The name entry screen: the player edits MyName, which every new result record carries.
#pragma once

// Runs until the player confirms with Return, the left button or Escape (there is no cancel).
int GetPlayerName();
