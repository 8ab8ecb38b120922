// Writes "Setup.ini" from the settings slots and the control bindings.
#pragma once

int SaveIni();
