// The "Game Over" banner over the game's last frame.
#pragma once

// Shows the finished frame, then draws the banner over it and shows it again; it stays on screen
// until something else is presented.
void ShowGameOverBanner();
