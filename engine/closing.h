// The closing sequence: the only way the program ends.
#pragma once

[[noreturn]] void Finish();
