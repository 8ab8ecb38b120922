// The pause menu, opened by Escape during a game; returns PauseContinue or PauseQuit.
#pragma once

int PauseMe();
