// The game's start-up step: its engine settings, arrays, lists and the rhyme table.
#pragma once

void InitGameTables();
