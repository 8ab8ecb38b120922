/*
 * Definitions of the per-layer image budgets and the counts drawn this pass.
 */
#include "engine/draw_layers.h"

std::vector<int> DrawMax;
std::vector<int> DrawCount;
