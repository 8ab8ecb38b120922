// Badges earned during a game: the bit in Mybadges, a comment line and the jingle.
#pragma once

// Badge n (1..15); awarding one already earned announces it again.
int GiveBadge(int n);
