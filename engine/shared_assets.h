// The assets every game of the series shares: fonts, icons, logos, jingle, badges, sound effects.
#pragma once

int LoadCommon();
