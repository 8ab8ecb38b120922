/*
 * Defines the options panel's offset, starting hidden at -300.
 */
#include "menus/options_panel.h"

int optin = -300;
