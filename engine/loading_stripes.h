// The diagonal blue stripes behind the logos while the game loads and the engine test runs.
#pragma once

// Turns the drawing to -45 degrees and fills the design screen with stripes, darkest first.
void DrawLoadingStripes();
