#include "game/play_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/aim_for.h"
#include "engine/display.h"
#include "engine/draw.h"
#include "engine/font_slots.h"
#include "engine/frame.h"
#include "engine/game_identity.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/rhyme_text.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "game/scene.h"
#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "results/scores.h"
#include "tests/support/asset_files.h"
#include "tests/support/frame_fixture.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;


class GameTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    InitGameTables();
    CreateResultTables();
    const fs::path common = BuiltRuntimeFolder() / "Files" / "Common";
    const std::string main = (common / "SVBasicManual.ttf").string();
    const std::string second = (common / "Blue Highway.ttf").string();
    Font[1] = plat::LoadImageFont(main, 24, plat::kFontSmooth);
    Font[2] = plat::LoadImageFont(main, 16, plat::kFontSmooth);
    Font[5] = plat::LoadImageFont(second, 96, plat::kFontSmooth);
    Font[8] = plat::LoadImageFont(main, 32, plat::kFontSmooth);
    ASSERT_NE(Font[8], 0);
    // Each effect its own sound, so a channel tells which effect it plays.
    for (int n = 1; n <= 9; ++n) {
      const std::string file = "fx" + std::to_string(n) + ".wav";
      WriteSilentWav(file, 50);
      sfx[n] = plat::LoadSound(file, 0);
    }
    LChan = FirstEffectSlot;
    UseFPS = 60;
    GameMode = 1;
    InGame = 1;
  }

  void Start(int mode = 1) {
    GameMode = mode;
    SetUpGame(game_);
  }
  // One pass with only its own calls recorded; true when the game ended in it.
  bool Pass() {
    hl::ClearRecorded();
    effectsBefore_ = LChan;
    return GamePass(game_);
  }
  bool TypeAndPass(const std::u16string& text) {
    hl::TypeText(text);
    return Pass();
  }
  // The effects played in the last pass, in order.
  std::vector<int> Effects() const {
    std::vector<int> played;
    for (int slot = effectsBefore_; slot != LChan;) {
      slot = slot == LastEffectSlot ? FirstEffectSlot : slot + 1;
      const hl::ChannelState* c = hl::ChannelInfo(Channel[slot]);
      for (int n = 1; n <= 9; ++n)
        if (c && c->sound == sfx[n]) played.push_back(n);
    }
    return played;
  }
  // Puts the game just before the last character of line n.
  void AtEndOfLine(int n) {
    game_.curline = n;
    const std::string& text = line[std::size_t(n)];
    game_.typedlen = int(text.size()) - 1;
    inline_ = text.substr(0, text.size() - 1);
  }
  std::u16string LastCharacterOf(int n) const { return std::u16string(1, char16_t(line[std::size_t(n)].back())); }

  // Scripts the next pass's pause menu: Escape opens it; after its release Down moves to "Quit" and
  // Escape answers. Returns the clock the script counts from.
  static int QuitThroughThePauseMenu() {
    constexpr int kEscape = 27, kDown = 40;
    hl::SetKeyDown(kEscape, true);
    const int now = plat::Millisecs();
    hl::At(now + 100, [] { hl::SetKeyDown(kEscape, false); });
    hl::At(now + 200, [] { hl::SetKeyDown(kDown, true); });
    hl::At(now + 300, [] { hl::SetKeyDown(kDown, false); });
    hl::At(now + 400, [] { hl::SetKeyDown(kEscape, true); });
    hl::At(now + 500, [] { hl::SetKeyDown(kEscape, false); });
    return now;
  }

  static const DrawCall* TextCall(const std::string& prefix) {
    for (const DrawCall& c : hl::Recorded())
      if (c.kind == CallKind::Text && c.text.rfind(prefix, 0) == 0) return &c;
    return nullptr;
  }
  static std::vector<DrawCall> TextsAt(float y) {
    std::vector<DrawCall> found;
    for (const DrawCall& c : hl::Recorded())
      if (c.kind == CallKind::Text && c.y + c.h / 2 >= y - 1 && c.y + c.h / 2 <= y + 1) found.push_back(c);
    return found;
  }

  GameState game_;
  int effectsBefore_ = FirstEffectSlot;
};

// ---------------------------------------------------------------- set-up and the first pass

TEST_F(GameTest, FirstPassShowsTheFullClockAndRunsItDownByOne) {
  struct Case {
    int mode;
    std::string shown;
    int after;
  };
  for (const Case& c : {Case{1, "Time : 120", 7199}, Case{2, "Time : 090", 5399}, Case{3, "Time : 060", 3599}}) {
    Start(c.mode);
    EXPECT_EQ(speed, 0.0f);
    EXPECT_FALSE(Pass());
    ASSERT_NE(TextCall("Time : "), nullptr);
    EXPECT_EQ(TextCall("Time : ")->text, c.shown);
    EXPECT_EQ(TextCall("Score : ")->text, "Score : 000000000000");
    EXPECT_EQ(game_.timeleft, c.after);
    EXPECT_FLOAT_EQ(speed, 0.2f);  // the floor, reached at the end of the first pass
  }
}

TEST_F(GameTest, SetUpClearsTheLastGameButKeepsItsCoins) {
  Start();
  score = 500;
  MyBest[BestHits] = 7;
  MyBest[0] = 3;
  inline_ = "As";
  bump[5] = 9;
  obj[12] = 1;
  game_.curline = 9;
  Start();
  EXPECT_EQ(score, 0);
  EXPECT_EQ(MyBest[BestHits], 0);
  EXPECT_EQ(MyBest[0], 3);
  EXPECT_EQ(inline_, "");
  EXPECT_EQ(bump[5], 0);
  EXPECT_EQ(obj[12], 1);
  EXPECT_EQ(game_.curline, 1);
  EXPECT_EQ(game_.bonus, 30);
}

TEST_F(GameTest, TypingOnTheTitleNeverReachesTheGame) {
  hl::TypeText(u"As");
  Start();
  Pass();
  EXPECT_EQ(game_.typedlen, 0);
  EXPECT_EQ(MyBest[BestMisses], 0);
}

// ---------------------------------------------------------------- typed characters and speed

TEST_F(GameTest, PointsGrowWithTheSpeed) {
  struct Case {
    float speedBefore;
    int points;
    float speedAfter;
  };
  for (const Case& c : {Case{0.2f, 1, 0.575f}, Case{31.7f, 33, 31.975f}}) {
    Start();
    Pass();
    speed = c.speedBefore;
    const int before = score;
    TypeAndPass(u"A");
    EXPECT_EQ(score - before, c.points) << c.speedBefore;
    EXPECT_FLOAT_EQ(speed, c.speedAfter) << c.speedBefore;
    EXPECT_EQ(MyBest[BestHits], 1);
    EXPECT_EQ(Effects(), std::vector<int>{1});
  }
}

TEST_F(GameTest, AWrongCharacterBrakesAndCostsClockByDifficulty) {
  for (int mode = 1; mode <= 3; ++mode) {
    Start(mode);
    Pass();
    speed = 7.9f;
    const int clock = game_.timeleft;
    TypeAndPass(u"x");
    EXPECT_FLOAT_EQ(speed, 0.2f);
    EXPECT_EQ(clock - game_.timeleft, 1 + 30 * mode);
    EXPECT_EQ(MyBest[BestMisses], 1);
    EXPECT_EQ(game_.typedlen, 0);
    EXPECT_EQ(inline_, "");
    EXPECT_EQ(Effects(), std::vector<int>{2});
  }
}

TEST_F(GameTest, ControlCodesAreIgnoredAndCodesBeyondTheRhymeAreWrong) {
  Start();
  // One character a pass: three control codes, then an accented capital A and a Greek alpha,
  // which no line holds.
  hl::TypeText(u"\b\r\t\u00c1\u0391");
  for (int pass = 1; pass <= 3; ++pass) Pass();
  EXPECT_EQ(MyBest[BestMisses] + MyBest[BestHits], 0);
  Pass();
  Pass();
  EXPECT_EQ(MyBest[BestMisses], 2);
  EXPECT_EQ(game_.typedlen, 0);
}

TEST_F(GameTest, CaseNeverMattersAndTheTypedRowKeepsThePlayersCase) {
  Start();
  TypeAndPass(u"a");  // the line begins "As the lines"
  TypeAndPass(u"S");
  EXPECT_EQ(game_.typedlen, 2);
  EXPECT_EQ(inline_, "aS");
  EXPECT_EQ(MyBest[BestMisses], 0);
  TypeAndPass(u" ");
  Pass();
  // The typed row, drawn at y 80, shows the small a under the capital A and the blank as "_".
  std::vector<DrawCall> line_ = TextsAt(40), typed = TextsAt(80);
  std::vector<DrawCall> shownLine, shownTyped;
  for (const DrawCall& c : line_)
    if (c.r != 0 || c.g != 0 || c.b != 0) shownLine.push_back(c);
  for (const DrawCall& c : typed)
    if (c.r == 255 && c.g == 255 && c.b == 140) shownTyped.push_back(c);
  ASSERT_GE(shownTyped.size(), 3u);
  EXPECT_EQ(shownTyped[0].text, "a");
  EXPECT_EQ(shownTyped[1].text, "S");
  EXPECT_EQ(shownTyped[2].text, "_");
  EXPECT_EQ(shownLine[0].text, "A");
  EXPECT_EQ(shownTyped[0].x, shownLine[0].x);
  EXPECT_EQ(shownTyped[2].x, shownLine[2].x);
}

TEST_F(GameTest, BackspaceHalvesTheSpeedOncePerPressAndDeletesNothing) {
  Start();
  TypeAndPass(u"A");
  speed = 10;
  hl::SetKeyDown(plat::KeyBackspace, true);
  hl::TypeText(u"\b");
  Pass();
  EXPECT_FLOAT_EQ(speed, (10 - 0.025f) / 2);
  EXPECT_EQ(inline_, "A");
  Pass();  // still held: no second halving
  EXPECT_FLOAT_EQ(speed, (10 - 0.025f) / 2 - 0.025f);
  hl::SetKeyDown(plat::KeyBackspace, false);
  speed = 0.2f;
  hl::TapKey(plat::KeyBackspace);
  Pass();
  EXPECT_FLOAT_EQ(speed, 0.1f);  // the floor came first
  Pass();
  EXPECT_FLOAT_EQ(speed, 0.2f);
}

// ---------------------------------------------------------------- lines, verses and the clock

TEST_F(GameTest, ALineEndingAVerseAddsTheBonusAndOthersPlayALineSound) {
  Start();
  Pass();
  AtEndOfLine(3);
  int clock = game_.timeleft;
  TypeAndPass(LastCharacterOf(3));
  EXPECT_EQ(game_.curline, 4);
  EXPECT_EQ(inline_, "");
  EXPECT_EQ(game_.timeleft, clock - 1);
  ASSERT_EQ(Effects().size(), 2u);
  EXPECT_GE(Effects()[1], 3);
  EXPECT_LE(Effects()[1], 6);

  AtEndOfLine(4);
  clock = game_.timeleft;
  TypeAndPass(LastCharacterOf(4));
  EXPECT_EQ(game_.timeleft, clock - 1 + 1800);
  EXPECT_EQ(game_.bonus, 29);
  EXPECT_EQ(Effects(), (std::vector<int>{1, 7}));
  EXPECT_EQ(MyBest[BestLines], 2);
}

TEST_F(GameTest, VerseBonusesFallBySecondsDownToTen) {
  Start();
  Pass();
  std::vector<int> added;
  for (int verse = 1; verse <= 22; ++verse) {
    const int n = 4 * ((verse - 1) % 19 + 1);  // the rhyme's own verse ends, then again
    AtEndOfLine(n);
    const int clock = game_.timeleft;
    TypeAndPass(LastCharacterOf(n));
    added.push_back((game_.timeleft - clock + 1) / 60);
  }
  std::vector<int> want;
  for (int s = 30; s >= 10; --s) want.push_back(s);
  want.push_back(10);
  EXPECT_EQ(added, want);
  EXPECT_EQ(added[18], 12);  // line 76, the rhyme's last verse end
}

TEST_F(GameTest, TheClockRunningOutEndsTheGameUnlessAVerseBonusCameInTheSamePass) {
  Start();
  Pass();
  AtEndOfLine(8);
  game_.timeleft = 1;
  EXPECT_FALSE(TypeAndPass(LastCharacterOf(8)));
  EXPECT_EQ(game_.timeleft, 30 * 60);

  game_.timeleft = 1;
  EXPECT_TRUE(Pass());
  EXPECT_EQ(game_.done, GameFinished);
  EXPECT_EQ(game_.timeleft, 0);
}

TEST_F(GameTest, AWrongCharacterCanEndTheGameAndTheTimeShownNeverGoesBelowZero) {
  Start(3);
  Pass();
  game_.timeleft = 50;
  EXPECT_TRUE(TypeAndPass(u"#"));
  EXPECT_EQ(game_.timeleft, 50 - 1 - 90);
  game_.timeleft = -20;
  Pass();
  EXPECT_EQ(TextCall("Time : ")->text, "Time : 000");
}

// ---------------------------------------------------------------- the HUD

TEST_F(GameTest, HudShowsTheNextLinesAndPaddedScore) {
  Start();
  game_.curline = 2;
  score = 1234;
  Pass();
  EXPECT_EQ(TextCall("Score : ")->text, "Score : 000000001234");
  const DrawCall* next = TextCall(line[3]);
  const DrawCall* after = TextCall(line[4]);
  ASSERT_NE(next, nullptr);
  ASSERT_NE(after, nullptr);
  // The shadow comes first, then the line itself; line 4 ends a verse and is green.
  std::vector<DrawCall> nexts, afters;
  for (const DrawCall& c : hl::Recorded()) {
    if (c.kind == CallKind::Text && c.text == line[3]) nexts.push_back(c);
    if (c.kind == CallKind::Text && c.text == line[4]) afters.push_back(c);
  }
  ASSERT_EQ(nexts.size(), 2u);
  ASSERT_EQ(afters.size(), 2u);
  EXPECT_EQ(nexts[0].r + nexts[0].g + nexts[0].b, 0);
  EXPECT_FLOAT_EQ(nexts[0].alpha, 0.6f);
  EXPECT_EQ(nexts[0].x, nexts[1].x + 2);
  EXPECT_EQ((std::vector<int>{nexts[1].r, nexts[1].g, nexts[1].b}), (std::vector<int>{180, 255, 255}));
  EXPECT_FLOAT_EQ(nexts[1].alpha, 0.7f);
  EXPECT_EQ((std::vector<int>{afters[1].r, afters[1].g, afters[1].b}), (std::vector<int>{120, 255, 120}));
  EXPECT_FLOAT_EQ(afters[1].alpha, 0.4f);
  EXPECT_EQ(nexts[1].font, Font[1]);
  EXPECT_EQ(afters[1].font, Font[2]);
  EXPECT_EQ(int(nexts[1].x + nexts[1].w / 2), VorScrw / 2);
}

TEST_F(GameTest, CursorBlinksAnUnderscoreOnABlank) {
  Start();
  TypeAndPass(u"A");
  TypeAndPass(u"s");
  // Next to type is the blank after "As": an underscore in the first 250 ms of each 500.
  struct Case {
    int clockMod;
    std::string shown;
  };
  for (const Case& c : {Case{100, "_"}, Case{300, " "}}) {
    hl::AdvanceClock((c.clockMod - plat::Millisecs() % 500 + 500) % 500);
    Pass();
    const std::vector<DrawCall> texts = TextsAt(40);
    std::vector<DrawCall> lit;
    for (const DrawCall& t : texts)
      if (t.r + t.g + t.b != 0) lit.push_back(t);
    ASSERT_GE(lit.size(), 3u);
    EXPECT_EQ(lit[2].text, c.shown) << c.clockMod;
  }
}

TEST_F(GameTest, ALineTooWideForTheLargeFaceUsesTheSmallerOne) {
  line[1] = std::string(120, 'W');
  Start();
  Pass();
  const std::vector<DrawCall> texts = TextsAt(40);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().font, Font[1]);
  // Centred by its width in that face.
  plat::SetImageFont(Font[1]);
  EXPECT_EQ(int(texts[0].x), VorScrw / 2 - plat::TextWidth(line[1]) / 2);
}

// ---------------------------------------------------------------- the end

TEST_F(GameTest, BannerIsDrawnOverTheLastFrameBetweenTwoPresents) {
  Start();
  Pass();
  game_.timeleft = 1;
  ASSERT_TRUE(Pass());
  const auto& calls = hl::Recorded();
  std::size_t first = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].kind == CallKind::Text && calls[i].text == "Game Over") {
      first = i;
      break;
    }
  ASSERT_LT(first, calls.size());
  ASSERT_EQ(calls[first - 1].kind, CallKind::Present);
  ASSERT_EQ(calls[first - 1].mode, -1);
  int white = 0, dark = 0;
  for (std::size_t i = first; i < first + 74; ++i) {
    ASSERT_EQ(calls[i].text, "Game Over");
    if (calls[i].r == 255 && calls[i].g == 255 && calls[i].b == 255) ++white;
    if (calls[i].r == 8 && calls[i].g == 8 && calls[i].b == 8) ++dark;
  }
  EXPECT_EQ(white, 49);
  EXPECT_EQ(dark, 25);
  const DrawCall& yellow = calls[first + 74];
  EXPECT_EQ((std::vector<int>{yellow.r, yellow.g, yellow.b}), (std::vector<int>{255, 255, 0}));
  EXPECT_EQ(yellow.font, Font[5]);
  EXPECT_EQ(int(yellow.x + yellow.w / 2), VorScrw / 2);
  EXPECT_EQ(calls[first + 75].kind, CallKind::Present);
  EXPECT_EQ(calls.size(), first + 76);
}

TEST_F(GameTest, AGameEndingOnAPassNotShownKeepsTheLastShownFrameUnderTheBanner) {
  Options[OptFrameskip] = 1;
  Start();
  Pass();
  ASSERT_EQ(Calls(CallKind::Cls).size(), 1u);
  ASSERT_NE(TextCall("Time : "), nullptr);
  game_.timeleft = 1;
  ASSERT_TRUE(Pass());  // every second pass is not shown
  EXPECT_TRUE(Calls(CallKind::Cls).empty());
  EXPECT_EQ(TextCall("Time : "), nullptr);
  EXPECT_EQ(TextCall("Score : "), nullptr);
  EXPECT_EQ(game_.timeleft, 0);
  EXPECT_NE(TextCall("Game Over"), nullptr);
}

TEST_F(GameTest, QuitInThePauseMenuEndsTheGameWithTheBanner) {
  Start();
  TypeAndPass(u"A");
  const int now = QuitThroughThePauseMenu();
  hl::At(now + 250, [] { hl::TypeText(u"s"); });  // typed in the menu: it never reaches the game
  ASSERT_TRUE(Pass());
  EXPECT_EQ(game_.done, GameQuit);
  EXPECT_NE(TextCall("Game Over"), nullptr);
  EndSequence(game_);
  ASSERT_EQ(Highscores.size(), 1u);
  EXPECT_EQ(Highscores[0]->Quit, 1);
  EXPECT_EQ(Highscores[0]->Best[BestHits], 1);
  EXPECT_EQ(plat::GetChar(), 0);
}

// The banner after Quit stands over the game as the menu found it, not over the menu's last pass.
TEST_F(GameTest, AfterQuitTheBannerIsDrawnOverTheFrozenGameFrameUpright) {
  Start();
  Pass();
  QuitThroughThePauseMenu();
  ASSERT_TRUE(Pass());
  const auto& calls = hl::Recorded();
  std::size_t banner = 0, lastClear = 0, frozenAt = 0;
  int frozen = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    // The menu's frame is the one image it turns; the game draws none at that size.
    if (c.kind == CallKind::Image && c.rotation != 0 && c.w == float(MyScrw)) frozen = c.image;
    if (c.kind == CallKind::Text && c.text == "Game Over" && banner == 0) banner = i;
    if (banner == 0 && c.kind == CallKind::Cls) lastClear = i;
  }
  ASSERT_NE(frozen, 0) << "the menu never showed the frozen frame";
  ASSERT_GT(banner, lastClear);
  for (std::size_t i = lastClear; i < banner; ++i) {
    const DrawCall& c = calls[i];
    EXPECT_FALSE(c.kind == CallKind::Text && (c.text == "Continue" || c.text == "Quit" || c.text == GameName))
        << "the menu's \"" << c.text << "\" is under the banner";
    if (c.kind == CallKind::Image && c.image == frozen) frozenAt = i;
  }
  ASSERT_NE(frozenAt, 0u) << "the banner is not drawn over the frozen game frame";
  const DrawCall& picture = calls[frozenAt];
  EXPECT_EQ(picture.rotation, 0);
  EXPECT_EQ(picture.blend, plat::BlendMode::Solid);
  EXPECT_FLOAT_EQ(picture.alpha, 1);
  // Covering the design space exactly, one grabbed pixel to a display pixel.
  EXPECT_FLOAT_EQ(picture.x, 0);
  EXPECT_FLOAT_EQ(picture.y, 0);
  EXPECT_FLOAT_EQ(picture.w * picture.sx, float(VorScrw));
  EXPECT_FLOAT_EQ(picture.h * picture.sy, float(VorScrh));
  EXPECT_EQ(plat::ImageWidth(frozen), 0) << "the frozen frame was not released";
}

TEST_F(GameTest, EndSequenceKeepsTheRecordNewestFirstAndOnDisk) {
  hl::SetDateTime("05 Mar 2010", "12:00:00");
  Start(2);
  score = 321;
  MyBest[BestCoins] = 4;
  MyBest[BestLines] = 9;
  MyName = "Zed";
  game_.done = GameQuit;
  const int clock = plat::Millisecs();
  EndSequence(game_);
  EXPECT_GE(plat::Millisecs() - clock, 1500);
  hl::SetDateTime("05 Mar 2010", "12:00:05");
  Start(3);
  score = 99;
  game_.done = GameFinished;
  EndSequence(game_);

  ASSERT_EQ(Highscores.size(), 2u);
  EXPECT_EQ(Highscores[0]->Score, 99);
  EXPECT_EQ(Highscores[0]->GameMode, 3);
  EXPECT_EQ(Highscores[0]->Quit, 0);
  EXPECT_EQ(Highscores[1]->Score, 321);
  EXPECT_EQ(Highscores[1]->Quit, 1);
  EXPECT_EQ(Highscores[1]->Name, "Zed");
  EXPECT_EQ(Highscores[1]->Best[BestCoins], 4);
  EXPECT_EQ(Highscores[1]->Best[BestLines], 9);
  EXPECT_GT(Highscores[0]->Timestamp, Highscores[1]->Timestamp);
  const std::vector<std::string> file = SplitCrLf(ReadWholeFile("scores.dat"));
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[0].substr(0, 7), "99|Zed|");
  EXPECT_EQ(file[2].substr(0, 8), "321|Zed|");
  EXPECT_EQ(file[3].substr(0, 6), "4|0|0|");
}

TEST_F(GameTest, TheWholeRhymeTypedThroughEndsInThePassOfItsLastCharacter) {
  std::u16string rhyme;
  for (const char* text : RhymeLines)
    for (const char* p = text; *p; ++p) rhyme += char16_t(*p);
  std::size_t next = 0;
  int presents = 0;
  // One character at the end of every pass, from the first.
  hl::OnPresent([&](int) {
    ++presents;
    if (next < rhyme.size()) hl::TypeText(rhyme.substr(next++, 1));
  });
  PlayGame();
  EXPECT_EQ(next, rhyme.size());
  // One pass more than characters, then the banner's two presents.
  EXPECT_EQ(presents, int(rhyme.size()) + 1 + 2);
  ASSERT_EQ(Highscores.size(), 1u);
  const Scores& record = *Highscores[0];
  EXPECT_EQ(record.Best[BestLines], 78);
  EXPECT_EQ(record.Best[BestHits], int(rhyme.size()));
  EXPECT_EQ(record.Best[BestMisses], 0);
  EXPECT_EQ(record.Quit, 0);
  EXPECT_EQ(record.GameMode, 1);
  EXPECT_EQ(record.Score, score);
  EXPECT_GT(score, int(rhyme.size()));
}

}  // namespace

namespace {

// The whole program: Space starts a Medium game, a wrong character every pass runs its clock
// out, the record is on disk before the program closes.
TEST(GameProgram, AGameFromTheTitleLeavesItsRecordOnDiskAtOnce) {
  TempFolder folder;
  CopyRuntimeFiles(folder.path());
  const int code = RunProgram(folder.path(), [] {
    hl::TapKey(40);  // Down: Medium
    hl::SetKeyDown(32, true);
    hl::OnPresent([](int) {
      static int titlePassesAfter = 0;
      if (InGame == 1) hl::TypeText(u"#");
      if (InGame != 0 || Highscores.empty()) return;
      if (++titlePassesAfter == 1) fs::copy_file("scores.dat", "../../during.dat");
      // Escape, once the title has seen it released: leave, and end the thank-you screen.
      if (titlePassesAfter == 2) hl::SetKeyDown(27, true);
    });
  });
  EXPECT_EQ(code, 0);
  const std::vector<std::string> during = SplitCrLf(ReadWholeFile(folder.path() / "during.dat"));
  ASSERT_EQ(during.size(), 2u);
  // Score, name, badges, stamp, level, mode 2, flags, not quit; then the counters: no coin, no
  // hit, a wrong character on every drawn pass (every pass, or every second one with frame
  // skipping) until 90 seconds were used up, no line.
  EXPECT_EQ(SplitText(during[0], "|", 1), "0");
  EXPECT_EQ(SplitText(during[0], "|", 6), "2");
  EXPECT_EQ(SplitText(during[0], "|", 8), "0");
  EXPECT_EQ(SplitText(during[1], "|", 2), "0");
  const int misses = ParseInt(SplitText(during[1], "|", 3));
  EXPECT_GE(misses, 5400 / 122);
  EXPECT_LE(misses, 5400 / 61 + 1);
  EXPECT_EQ(SplitText(during[1], "|", 4), "0");
  EXPECT_EQ(ReadWholeFile(folder.path() / "Files" / "234" / "scores.dat"), ReadWholeFile(folder.path() / "during.dat"));
}

}  // namespace
