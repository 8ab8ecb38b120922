// The diagonal blue stripes behind the logos while the game loads and the engine test runs.
#pragma once

// Turns the drawing to -45 degrees, switches blending off and fills the design screen with
// stripes, darkest first. Blue rises by half a step a stripe; red is redFrom less the blue (none
// for the loading picture, 100 for the name entry's purple).
void DrawLoadingStripes(float redFrom = 0);
