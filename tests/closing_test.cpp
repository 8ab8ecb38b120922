/*
 * Tests the engine's Finish closing sequence: it saves the settings and results, writes the last
 * log lines, shows a 640 by 480 thank-you screen and waits for an input before the process ends
 * with code 0. Because Finish ends the process, ClosingSequence::Run forks a child that sets up a
 * running game's state. An end-of-program hook in the child writes the clock and every recorded
 * draw call to a file, which the parent reads after waitpid. ClosingProgram instead runs the whole
 * program through RunProgram and checks the log, the files and the drawing record.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/closing.h"
#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/font_slots.h"
#include "engine/joysticks.h"
#include "engine/settings.h"
#include "engine/game_identity.h"
#include "engine/startup.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "results/scores.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;

// The five lines that end the log of every closing.
const std::vector<std::string> kLastLines = {"Closing Up", "", "Bye!", "", "Play again, soon!!"};

struct Ending {
  int code = -1;
  // Stays -1 when the child wrote no end file.
  int endMs = -1;                     // the clock when the process ended
  std::vector<std::string> drawing;  // kind x y w h r g b alpha font scale text, one call per line
};

// Runs Finish in a child process that stands in the game folder of a running game: log open,
// settings and one result in memory, the game's display open.
class ClosingSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files folder with the game's folder 234 and the shared Common folder.
    fs::create_directories(Files() / "234");
    fs::create_directories(Files() / "Common");
    // Small logos of our own.
    hl::Reset();
    // Each logo is a 64 by 32 picture grabbed in colour 200, 100, 50.
    hl::SetGrabColour(200, 100, 50);
    for (const char* name : {"logo.png", "Brimquay.png"}) {
      const int picture = plat::GrabPixmap(0, 0, 64, 32);
      plat::SavePixmapPNG(picture, (Files() / "Common" / name).string(), 1);
      plat::FreePixmap(picture);
    }
  }
  fs::path Files() { return folder_.path() / "Files"; }

  // script runs in the child just before Finish, so it can arrange inputs or failures.
  Ending Run(const std::function<void()>& script = [] {}) {
    const std::string end = (folder_.path() / "end.txt").string();
    // Flushes stdio buffers before fork, so that buffered output is not written twice, once by
    // each process.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(20);  // a wait that never ends fails the test instead of hanging it
      // Exit code 120 marks a child that could not enter the files folder.
      if (!plat::ChangeDir(Files().string())) ::_exit(120);
      hl::Reset();
      CreateEngineTables();
      AuxDrivers = {"OpenAL", "Null"};
      // The log is opened and given one line, as in a running game; ExpectLastLines checks that
      // this line stays first.
      DebugFile = plat::OpenWrite("Debug.txt", plat::WriteMode::Direct);
      Debug("Loading");
      // Finish starts from the game folder, as it would during play.
      plat::ChangeDir(GameFolder());
      plat::OpenDisplay(800, 600, 0, 60, 0);
      auto result = std::make_shared<Scores>();
      result->Score = 77;
      result->Name = "Zib";
      result->Timestamp = 64611518400LL;
      result->GameMode = 2;
      // One result, so that scores.dat has a line to check.
      Highscores = {result};
      const std::string face = (BuiltRuntimeFolder() / "Files" / "Common" / "SVBasicManual.ttf").string();
      // Font slots 6 to 9 get sizes 16 to 19 of the built font; the thank-you texts are drawn with
      // these slots.
      for (int slot = 6; slot <= 9; ++slot) Font[slot] = plat::LoadImageFont(face, 10 + slot, plat::kFontSmooth);
      // Clears the record, so it holds only the calls made by Finish.
      hl::ClearRecorded();
      // Writes the clock on the first line and then one line per draw call, in the order that
      // Parse reads back.
      hl::OnEndProgram([end](int) {
        std::ostringstream out;
        out << plat::Millisecs() << "\n";
        for (const hl::DrawCall& c : hl::Recorded())
          out << int(c.kind) << " " << c.x << " " << c.y << " " << c.w << " " << c.h << " " << c.r << " " << c.g
              << " " << c.b << " " << c.alpha << " " << c.font << " " << c.sx << " " << c.text << "\n";
        WriteWholeFile(end, out.str());
      });
      script();
      Finish();
    }
    // From here on the code runs in the parent, which waits for the child.
    Ending ending;
    int status = 0;
    // If fork fails or the wait fails, the default Ending with code -1 is returned.
    if (child < 0 || ::waitpid(child, &status, 0) != child) return ending;
    // A signal, such as the 20 second alarm, gives 128 plus its number, as a shell reports it.
    ending.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream in(ReadWholeFile(end));
    std::string line;
    if (std::getline(in, line)) ending.endMs = std::stoi(line);
    while (std::getline(in, line)) ending.drawing.push_back(line);
    return ending;
  }
  // The log is written with CRLF line ends.
  std::vector<std::string> Log() { return SplitCrLf(ReadWholeFile(Files() / "Debug.txt")); }
  void ExpectLastLines() {
    const auto log = Log();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "Loading");
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()), kLastLines);
    const std::string text = ReadWholeFile(Files() / "Debug.txt");
    // "Play again, soon!!" is 18 characters, so the last 20 show that the file ends with exactly
    // one CRLF after it.
    EXPECT_EQ(text.substr(text.size() - 20), "Play again, soon!!\r\n");
  }
  void ExpectFilesWritten() {
    EXPECT_EQ(SplitCrLf(ReadWholeFile(Files() / "Setup.ini")).at(0), "[Graphics]");
    // The one result written as its fields separated by bars.
    EXPECT_EQ(SplitCrLf(ReadWholeFile(Files() / "234" / "scores.dat")).at(0), "77|Zib|0|64611518400|0|2|0|0");
  }
  TempFolder folder_;
};

struct Call {
  hl::CallKind kind;
  float x, y, w, h;
  int r, g, b;
  float alpha;
  int font;
  float scale;
  std::string text;
};

// Reads back the hook's format; the text is whatever follows the scale field.
std::vector<Call> Parse(const std::vector<std::string>& drawing) {
  std::vector<Call> calls;
  for (const std::string& line : drawing) {
    std::istringstream in(line);
    Call c{};
    int kind = 0;
    in >> kind >> c.x >> c.y >> c.w >> c.h >> c.r >> c.g >> c.b >> c.alpha >> c.font >> c.scale;
    c.kind = hl::CallKind(kind);
    std::getline(in, c.text);
    // Removes only the one separating space, so texts with spaces inside stay whole.
    if (!c.text.empty()) c.text.erase(0, 1);
    calls.push_back(c);
  }
  return calls;
}

TEST_F(ClosingSequence, WritesTheFilesAndTheLastLogLinesAndShowsTheThankYouScreen) {
  const Ending e = Run([] { hl::At(100, [] { hl::SetKeyDown(plat::KeySpace, true); }); });
  EXPECT_EQ(e.code, 0);
  ExpectLastLines();
  ExpectFilesWritten();

  // The game's display closes; the 640 by 480 window opens, is drawn, presented once and closed.
  using K = hl::CallKind;
  const std::vector<Call> calls = Parse(e.drawing);
  std::vector<K> kinds;
  for (const Call& c : calls) kinds.push_back(c.kind);
  // After the game's display closes: open, clear, a backdrop, two logos, 12 texts, one present and
  // a close.
  std::vector<K> expected = {K::CloseDisplay, K::OpenDisplay, K::Cls, K::Rect, K::Image, K::Image};
  expected.insert(expected.end(), 12, K::Text);
  expected.insert(expected.end(), {K::Present, K::CloseDisplay});
  ASSERT_EQ(kinds, expected);
  EXPECT_EQ(calls[1].w, 640);
  EXPECT_EQ(calls[1].h, 480);
  const Call& backdrop = calls[3];
  EXPECT_EQ(std::vector<float>({backdrop.x, backdrop.y, backdrop.w, backdrop.h}), std::vector<float>({0, 0, 640, 480}));
  EXPECT_EQ(std::vector<int>({backdrop.r, backdrop.g, backdrop.b}), std::vector<int>({0, 0, 80}));
  for (int i : {4, 5}) {
    // The logos are drawn at half scale, the second at 384, 224; a colour sum of 765 means they
    // are drawn in full white.
    EXPECT_EQ(calls[i].x, i == 4 ? 0 : 384);
    EXPECT_EQ(calls[i].y, i == 4 ? 0 : 224);
    EXPECT_EQ(calls[i].scale, 0.5f);
    EXPECT_EQ(calls[i].r + calls[i].g + calls[i].b, 3 * 255);
  }

  // The first two texts are shadows, drawn 2 px right and down in black at alpha 0.8 before the
  // same texts in white.
  const struct {
    const char* text;
    int slot;  // font slot; the same slot gives the same font handle
    float x, y;
    int r, g, b;
    float alpha;
  } texts[] = {
      {"Thanks for Playing", 6, 2, 222, 0, 0, 0, 0.8f},
      {"Send Feedback!", 7, 52, 276, 0, 0, 0, 0.8f},
      {"Thanks for Playing", 6, 0, 220, 255, 255, 255, 1},
      {"Send Feedback!", 7, 50, 274, 255, 255, 255, 1},
      {"This Game is Free", 8, 320, 4, 180, 255, 255, 1},
      {"I do not ask for money.", 9, 270, 44, 180, 255, 255, 1},
      {"I create these games for fun.", 9, 270, 64, 180, 255, 255, 1},
      {"All I ask is that players send some feedback.", 9, 270, 84, 180, 255, 255, 1},
      {"A comment, an email, a vote.", 9, 270, 104, 180, 255, 255, 1},
      {"Do the right thing.", 9, 270, 134, 180, 255, 255, 1},
      {"Support Homebrew games by", 9, 270, 164, 180, 255, 255, 1},
      {"saying thanks to their developers.", 9, 270, 184, 180, 255, 255, 1},
  };
  // Maps each font slot to the handle seen first, so every later text with the same slot must use
  // that handle.
  std::map<int, int> fontOfSlot;
  for (int i = 0; i < 12; ++i) {
    const Call& c = calls[6 + std::size_t(i)];
    const auto& t = texts[i];
    EXPECT_EQ(c.text, t.text);
    EXPECT_EQ(c.x, t.x) << t.text;
    EXPECT_EQ(c.y, t.y) << t.text;
    EXPECT_EQ(std::vector<int>({c.r, c.g, c.b}), std::vector<int>({t.r, t.g, t.b})) << t.text;
    EXPECT_FLOAT_EQ(c.alpha, t.alpha) << t.text;
    EXPECT_EQ(c.scale, 1.f) << t.text;
    EXPECT_NE(c.font, 0) << t.text;
    if (fontOfSlot.count(t.slot)) {
      EXPECT_EQ(c.font, fontOfSlot[t.slot]) << t.text;
    }
    fontOfSlot[t.slot] = c.font;
  }
  // The four slots must use four different fonts.
  EXPECT_EQ(std::set<int>({fontOfSlot[6], fontOfSlot[7], fontOfSlot[8], fontOfSlot[9]}).size(), 4u);
}

TEST_F(ClosingSequence, TheWaitEndsOnItsInputsOnly) {
  // hold gives an action that presses and holds the key.
  const auto hold = [](int key) { return [key] { hl::SetKeyDown(key, true); }; };
  const struct {
    const char* name;
    std::function<void()> script;
    // When the wait should end, in milliseconds; the process must end within 50 ms of this.
    int endsAt;  // ms
  } cases[] = {
      {"a key held at the start", [&] { hold('A')(); }, 0},
      {"a key", [&] { hl::At(300, hold('A')); }, 300},
      {"Escape", [&] { hl::At(300, hold(plat::KeyEscape)); }, 300},
      {"left button", [] { hl::At(300, [] { hl::SetMouseButton(1, true); }); }, 300},
      {"right button", [] { hl::At(300, [] { hl::SetMouseButton(2, true); }); }, 300},
      {"not the middle button",
       [] {
         hl::At(100, [] { hl::SetMouseButton(3, true); });
         hl::At(300, [] { hl::RequestQuit(); });
       },
       300},
      {"a quit request", [] { hl::At(300, [] { hl::RequestQuit(); }); }, 300},
      {"not F11 with a key, but a mouse button",
       [&] {
         // A key held together with F11 from the start does not end the wait; only the button at
         // 300 does.
         hold(plat::KeyF11)();
         hold('A')();
         hl::At(300, [] { hl::SetMouseButton(1, true); });
       },
       300},
      {"not F12, but a quit request",
       [&] {
         hold(plat::KeyF12)();
         hl::At(300, [] { hl::RequestQuit(); });
       },
       300},
      {"left Alt with F4, while F12 is held",
       [&] {
         // Alt with F4 ends the wait whichever key comes second, while F12 is held.
         hold(plat::KeyF12)();
         hl::At(200, hold(plat::KeyF4));
         hl::At(300, hold(plat::KeyLeftAlt));
       },
       300},
      {"right Alt with F4, while F11 is held",
       [&] {
         hold(plat::KeyF11)();
         hl::At(200, hold(plat::KeyRightAlt));
         hl::At(300, hold(plat::KeyF4));
       },
       300},
      {"a button of an enabled joystick",
       [] {
         // One joystick is attached and probed, which enables it.
         hl::SetJoysticks({hl::Joystick{}});
         ProbeJoysticks();
         hl::At(300, [] { hl::JoystickAt(0).buttonsDown = 1; });
       },
       300},
      {"not a disabled joystick",
       [] {
         hl::SetJoysticks({hl::Joystick{}});
         ProbeJoysticks();
         // Turning the probed stick off makes its button, held from the start, be ignored until
         // the quit request.
         StickOn[1] = 0;
         hl::JoystickAt(0).buttonsDown = 1;
         hl::At(300, [] { hl::RequestQuit(); });
       },
       300},
  };
  for (const auto& c : cases) {
    const Ending e = Run(c.script);
    EXPECT_EQ(e.code, 0) << c.name;
    EXPECT_GE(e.endMs, c.endsAt) << c.name;
    EXPECT_LT(e.endMs, c.endsAt + 50) << c.name;
  }
}

TEST_F(ClosingSequence, NoWindowOrNoLogosStillEndsWithCodeZero) {
  // Even when the thank-you window cannot open, the closing still writes the files and the log and
  // exits with 0.
  Ending e = Run([] { hl::SetOpenDisplayFails(true); });
  EXPECT_EQ(e.code, 0);
  ExpectLastLines();
  ExpectFilesWritten();

  // Without Common there are no logos to load, and without Setup.ini the closing must create it.
  fs::remove_all(Files() / "Common");
  fs::remove(Files() / "Setup.ini");
  e = Run([] { hl::At(50, [] { hl::RequestQuit(); }); });
  EXPECT_EQ(e.code, 0);
  ExpectLastLines();
  ExpectFilesWritten();
  // No recorded call may be an image: the line's first field is the call kind.
  for (const std::string& call : e.drawing) EXPECT_NE(call.substr(0, 2), std::to_string(int(hl::CallKind::Image)) + " ");
}

TEST_F(ClosingSequence, FilesThatCannotBeReplacedLoseNothing) {
  // Folders in the files' places: no user of the machine can replace them.
  fs::create_directories(Files() / "Setup.ini" / "kept");
  // The same applies to the results file inside the game folder.
  fs::create_directories(Files() / "234" / "scores.dat" / "kept");
  const Ending e = Run([] { hl::At(50, [] { hl::RequestQuit(); }); });
  EXPECT_EQ(e.code, 0);
  ExpectLastLines();
  // The folders remain, so the failed writes removed nothing, and the exit code is still 0.
  EXPECT_TRUE(fs::is_directory(Files() / "Setup.ini" / "kept"));
  EXPECT_TRUE(fs::is_directory(Files() / "234" / "scores.dat" / "kept"));
}

TEST_F(ClosingSequence, ReadOnlyFoldersKeepTheOldFiles) {
  // Root ignores permission bits, so it could still write, and the case would not test anything.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteWholeFile(Files() / "Setup.ini", "Width=1024\r\n");
  WriteWholeFile(Files() / "234" / "scores.dat", "1|old|0|1\r\n0\r\n");
  const Ending e = Run([] {
    // In the child the current folder is 234, so ".." is the files folder; both folders lose owner
    // write.
    for (const char* folder : {"..", "."})
      fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    hl::At(50, [] { hl::RequestQuit(); });
  });
  // The parent gives write back, so the files can be read and the temporary folder can be removed.
  for (const fs::path& folder : {Files(), Files() / "234"})
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(e.code, 0);
  ExpectLastLines();
  // Both old files keep their exact contents.
  EXPECT_EQ(ReadWholeFile(Files() / "Setup.ini"), "Width=1024\r\n");
  EXPECT_EQ(ReadWholeFile(Files() / "234" / "scores.dat"), "1|old|0|1\r\n0\r\n");
}

// The whole program: a quit request or Alt+F4 leads through the thank-you screen to the end.
class ClosingProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.path() / "Files" / "234");
    fs::create_directories(folder_.path() / "Files" / "Common");
  }
  void ExpectClosed() {
    const auto log = SplitCrLf(ReadWholeFile(folder_.path() / "Files" / "Debug.txt"));
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()), kLastLines);
    EXPECT_TRUE(fs::is_regular_file(folder_.path() / "Files" / "Setup.ini"));
    EXPECT_TRUE(fs::is_regular_file(folder_.path() / "Files" / "234" / "scores.dat"));
    // The drawing record must show the 640 by 480 thank-you window being opened.
    EXPECT_NE(ReadWholeFile(folder_.path() / "drawing.txt").find("open img=0 fr=0 at=(0.00,0.00) size=(640.00,480.00)"),
              std::string::npos);
  }
  TempFolder folder_;
};

TEST_F(ClosingProgram, QuitRequestThenAKey) {
  EXPECT_EQ(RunProgram(folder_.path(),
                       [] {
                         // The quit request comes at 4000 ms; the key at 4500 ms then ends the
                         // thank-you screen's wait.
                         hl::At(4000, [] { hl::RequestQuit(); });
                         hl::At(4500, [] { hl::SetKeyDown('A', true); });
                       }),
            0);
  ExpectClosed();
}

TEST_F(ClosingProgram, AltF4) {
  EXPECT_EQ(RunProgram(folder_.path(),
                       [] {
                         hl::At(4000, [] {
                           // Both keys are pressed in the same step, and nothing more follows
                           // before the program's end.
                           hl::SetKeyDown(plat::KeyLeftAlt, true);
                           hl::SetKeyDown(plat::KeyF4, true);
                         });
                       }),
            0);
  ExpectClosed();
}

}  // namespace
