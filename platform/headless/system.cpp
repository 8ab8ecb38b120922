#include <cstdlib>
#include <ctime>

#include "platform/common/datetime.h"
#include "platform/headless/state.h"
#include "platform/system.h"

namespace plat {

using headless::M;

namespace {
std::string& Title() {
  static std::string title;
  return title;
}
}  // namespace

// Tests choose the folder themselves, so the headless start stays where it is.
void Init() {}

void SetAppTitle(const std::string& title) { Title() = title; }
const std::string& AppTitle() { return Title(); }

void EndProgram(int exitCode) {
  if (M().onEnd) M().onEnd(exitCode);
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

// A reading moves the clock by a microsecond, so a spin on the clock alone still ends.
int Millisecs() {
  headless::Advance(1);
  return headless::NowMs();
}

void Delay(int ms) {
  headless::Advance((long long)(ms > 0 ? ms : 0) * 1000);
  if (M().onSleep) M().onSleep();
}

std::string CurrentDate() { return M().date.empty() ? common::FormatDate(std::time(nullptr)) : M().date; }
std::string CurrentTime() { return M().time.empty() ? common::FormatTime(std::time(nullptr)) : M().time; }

}  // namespace plat
