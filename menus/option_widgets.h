// The options panel's controls, immediate-mode: each call draws one control and handles this pass's
// input, keeping nothing but the value it edits.
#pragma once
#include <string>

// A choice button on a settings slot: an icon (iconFrame + value) and the label of the slot's value
// (one "|" splits it into two lines). A left click moves the slot on to its next labelled choice.
// A first label "AUDIO" takes the labels from the audio driver list. y is given without the panel's
// offset. Returns 1 while the pointer is on the button.
int OptionButton(int slot, int x, int y, int iconFrame, const std::string& label0,
                 const std::string& label1 = "", const std::string& label2 = "", const std::string& label3 = "",
                 const std::string& label4 = "", const std::string& label5 = "");
// A volume slider; returns the value the held pointer sets, else the value passed in.
int OptionSlider(int value, int x, int y, const std::string& label);
// A 48 by 48 binding button on an entry of KeyV: binds the input held while hovered with the panel
// fully open, unbinds on Backspace, and glows while its input is held.
int ControlButton(int binding, int x, int y);
