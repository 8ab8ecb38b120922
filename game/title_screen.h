// The title screen loop, which never returns.
#pragma once

[[noreturn]] void TitleScreen();
