/*
 * Holds the headless back-end's single Machine and the services the other headless files share:
 * handle numbering, the virtual microsecond clock with its scheduled events, and a bounded record
 * of draw calls. Most other functions here are test-facing setters that store hooks or settings in
 * the machine for the platform calls to read. Reset restores every default but keeps the handle
 * counter.
 */
#include <cstdio>
#include <sstream>

#include "platform/headless/state.h"

namespace plat::headless {

namespace {
std::vector<DisplayMode> DefaultModes() {
  return {{640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 960, 32, 60}};
}
}  // namespace

// The function-local static is built on first use, so the default display modes are in place
// before any caller sees the machine.
Machine& M() {
  static Machine machine = [] {
    Machine m;
    m.modes = DefaultModes();
    return m;
  }();
  return machine;
}

// Pre-increment makes the first handle 1, which keeps 0 free as the failure value. Images, fonts
// and pixmaps share this one counter.
int NewHandle() { return ++M().nextHandle; }

int NowMs() { return int(M().micros / 1000); }

// Events are keyed in milliseconds and fire once their time is at most the whole elapsed
// milliseconds: At(5, f) fires on Advance(5000) but not on Advance(4999). Each event is erased
// before it runs, so a callback may schedule more events or advance the clock without running
// itself twice.
void Advance(long long micros) {
  Machine& m = M();
  m.micros += micros;
  while (!m.timed.empty() && m.timed.begin()->first <= m.micros / 1000) {
    auto fn = std::move(m.timed.begin()->second);
    m.timed.erase(m.timed.begin());
    fn();
  }
}

// Long runs (the engine test draws millions of sprites) keep only their most recent calls.
constexpr std::size_t kRecordLimit = 200000;

// When full, the oldest half (100000 calls) is dropped at once, so trimming happens once per
// 100000 calls rather than on each one.
void Record(DrawCall call) {
  std::vector<DrawCall>& recorded = M().recorded;
  if (recorded.size() >= kRecordLimit) recorded.erase(recorded.begin(), recorded.begin() + kRecordLimit / 2);
  recorded.push_back(std::move(call));
}

DrawCall StateCall(CallKind kind) {
  const Machine& m = M();
  DrawCall c;
  c.kind = kind;
  c.rotation = m.rotation;
  c.sx = m.sx;
  c.sy = m.sy;
  c.r = m.r;
  c.g = m.g;
  c.b = m.b;
  c.alpha = m.alpha;
  c.blend = m.blend;
  c.font = m.font;
  return c;
}

// Scheduled events, hooks, recorded calls and input are cleared as well.
void Reset() {
  const int keepHandles = M().nextHandle;  // handles never repeat within a process
  M() = Machine{};
  M().modes = DefaultModes();
  M().nextHandle = keepHandles;
}

void AdvanceClock(int ms) { Advance((long long)ms * 1000); }
// The time is absolute virtual milliseconds; a time already past fires on the next Advance.
void At(int ms, std::function<void()> fn) { M().timed.emplace(ms, std::move(fn)); }
void OnPresent(std::function<void(int)> fn) { M().onPresent = std::move(fn); }
void OnSleep(std::function<void()> fn) { M().onSleep = std::move(fn); }
int PresentCount() { return M().presents; }
void SetCostPerImage(double ms) { M().costPerImage = ms; }
void SetDisplayModes(std::vector<DisplayMode> modes) { M().modes = std::move(modes); }
void SetOpenDisplayFails(bool fails) { M().openFails = fails; }
void SetDateTime(const std::string& date, const std::string& time) {
  M().date = date;
  M().time = time;
}
void OnEndProgram(std::function<void(int)> fn) { M().onEnd = std::move(fn); }
void SetGrabColour(int r, int g, int b) {
  M().grabR = r;
  M().grabG = g;
  M().grabB = b;
}
const std::vector<DrawCall>& Recorded() { return M().recorded; }
void ClearRecorded() { M().recorded.clear(); }

// Both name tables are indexed by enum value, so their order must follow CallKind and BlendMode.
// snprintf truncates a formatted line past 511 characters, while the text is appended outside the
// buffer.
std::string DescribeRecorded() {
  static const char* const kKinds[] = {"cls", "image", "rect", "line", "text", "present", "open", "close"};
  static const char* const kBlends[] = {"mask", "solid", "alpha", "shade", "light"};
  std::ostringstream out;
  for (const DrawCall& c : M().recorded) {
    char line[512];
    std::snprintf(line, sizeof line, "%s img=%d fr=%d at=(%.2f,%.2f) size=(%.2f,%.2f) rot=%.2f scale=(%.3f,%.3f) "
                  "rgb=(%d,%d,%d) a=%.3f %s font=%d mode=%d",
                  kKinds[int(c.kind)], c.image, c.frame, c.x, c.y, c.w, c.h, c.rotation, c.sx, c.sy, c.r, c.g,
                  c.b, c.alpha, kBlends[int(c.blend)], c.font, c.mode);
    out << line;
    if (!c.text.empty()) out << " \"" << c.text << '"';
    out << '\n';
  }
  return out.str();
}

}  // namespace plat::headless
