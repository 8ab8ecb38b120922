#pragma once

// The comic verse that every game is typed from: line 1 at index 0. Every fourth line ends a
// verse; the text holds only letters, blanks and the marks ' , . ? so each character is one key
// press.
constexpr int RhymeLength = 78;
extern const char* const RhymeLines[RhymeLength];
