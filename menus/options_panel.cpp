// Stands in until the options panel exists.
#include "menus/options_panel.h"

int Option() { return 0; }
