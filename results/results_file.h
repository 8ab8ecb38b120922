// "scores.dat" in the game folder: two text lines per result.
#pragma once

int LoadScores();
int SaveScores();
