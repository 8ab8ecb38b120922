// The game's heads-up display: the line being typed with what was typed under it, the next two
// lines, the time and the score, drawn on shown passes only. The clock runs down by one pass here,
// between time and score, on every pass.
#pragma once

struct GameState;

void DrawHud(GameState& game);
