// Stands in until the title screen exists: clears, presents and ends on a quit request.
#include "engine/closing.h"
#include "engine/debug_log.h"
#include "game/game_tables.h"
#include "game/title_screen.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/system.h"

void InitGameTables() { Debug("Finished Loading"); }

void TitleScreen() {
  for (;;) {
    plat::Cls();
    plat::Present(0);
    plat::Delay(15);
    const bool altF4 = plat::KeyDown(115) && (plat::KeyDown(164) || plat::KeyDown(165));
    if (plat::QuitRequested() || altF4) Finish();
  }
}
