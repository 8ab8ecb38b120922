// State of the typing game that other subsystems read.
#pragma once

extern int score;   // the game's points
extern float scrx;  // horizontal scroll of the bridge; popups scroll with it
