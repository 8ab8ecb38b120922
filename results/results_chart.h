// The results table and chart of the chosen difficulty on the title screen.
#pragma once

int Graph(int x, int mode, int level, int flags);
