// Stands in until the settings writer exists.
#include "menus/settings_writer.h"

int SaveIni() { return 0; }
