// The headless machine: everything the back-end keeps, in one place the control calls can reach.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/common/decode.h"
#include "platform/headless.h"

namespace plat::headless {

struct Image {
  std::vector<common::Picture> frames;
  int width = 0, height = 0;
  float handleX = 0, handleY = 0;
};

struct Machine {
  // clock
  long long micros = 0;
  std::multimap<long long, std::function<void()>> timed;  // by milliseconds
  std::function<void(int)> onPresent;
  std::function<void()> onSleep;
  int presents = 0;
  double costPerImage = 0;
  double costCarry = 0;

  // display
  std::vector<DisplayMode> modes;
  bool openFails = false;
  bool open = false;
  int width = 0, height = 0;
  float virtualWidth = 0, virtualHeight = 0;

  // drawing state
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  BlendMode blend = BlendMode::Mask;
  float rotation = 0, sx = 1, sy = 1;
  int font = 0;
  bool autoMid = false;
  int grabR = 0, grabG = 0, grabB = 0;

  std::map<int, Image> images;
  std::map<int, common::RasterFont> fonts;
  std::map<int, common::Picture> pixmaps;
  int nextHandle = 0;
  std::vector<DrawCall> recorded;

  // input
  bool keyDown[256] = {};
  int keyHits[256] = {};
  std::deque<int> typed;
  float mouseX = 0, mouseY = 0;
  bool buttonDown[4] = {};
  int buttonHits[4] = {};
  bool quit = false;

  std::vector<Joystick> sticks;

  // audio
  std::vector<std::string> drivers{"OpenAL", "Null"};
  bool openALAvailable = true;
  std::string driver = "Null";
  std::map<int, int> soundLengths;
  std::map<int, ChannelState> channels;
  std::map<int, int> cuedLengths;  // by channel: a sound released while it plays still plays to its end

  std::string date, time;
  std::function<void(int)> onEnd;
};

Machine& M();
int NewHandle();
int NowMs();
// Moves the clock on and runs the scripted events that fall due.
void Advance(long long micros);
void Record(DrawCall call);
// A call carrying the current drawing state.
DrawCall StateCall(CallKind kind);

}  // namespace plat::headless
