/*
 * Judges at most one typed character a pass against the current rhyme line, changing speed, score,
 * clock and counters, and moves to the next line once one is fully typed. SpeedRules then caps and
 * decays the speed these rules raise and cut.
 */
#include "game/typing_rules.h"

#include <string>

#include "engine/sound.h"
#include "engine/text.h"
#include "game/game_globals.h"
#include "game/game_tables.h"
#include "game/play_game.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/system.h"

namespace {

constexpr int LastControlCode = 31;
constexpr int PassesPerSecond = 60;
constexpr int LowestBonus = 10;

void Sound(int n) { PlaySFX(n, 1, 1, 0); }

// Case never matters; a code beyond one byte is no character of the rhyme.
bool Matches(int code, const std::string& expected) {
  if (code > 255) return false;
  const std::string typed(1, char(code));
  return typed == expected || Upper(typed) == Upper(expected);
}

void CorrectCharacter(int code) {
  speed += 0.4f;
  MyBest[BestHits] += 1;
  // The speed is raised first, so it counts for this hit: at speed 2.0 a hit makes it 2.4 and adds
  // int(3.4) = 3 to a score of 10.
  score = int(float(score) + (speed + 1.0f));
  Sound(SfxHit);
  inline_ += char(code);
}

void WrongCharacter(GameState& game) {
  speed -= 8.0f;
  MyBest[BestMisses] += 1;
  game.timeleft -= GameMode * 30;
  Sound(SfxMiss);
}

void CompleteLine(GameState& game) {
  MyBest[BestLines] += 1;
  if (game.curline % 4 != 0) {
    Sound(plat::Rand(SfxLineFirst, SfxLineLast));
  } else {
    Sound(SfxVerse);
    // At 60 passes a second the first verse end adds 1800 passes, each later one 60 fewer, down to
    // 600.
    game.timeleft += game.bonus * PassesPerSecond;
    game.bonus -= 1;
    if (game.bonus < LowestBonus) game.bonus = LowestBonus;
  }
  game.typedlen = 0;
  game.curline += 1;
  inline_.clear();
}

}  // namespace

void TypedCharacter(GameState& game) {
  const int code = plat::GetChar();
  // Codes up to 31, zero and negatives included, leave the pass untouched.
  if (code <= LastControlCode) return;
  const std::string& current = line[std::size_t(game.curline)];
  if (Matches(code, Mid(current, game.typedlen + 1, 1))) {
    CorrectCharacter(code);
    game.typedlen += 1;
  } else {
    WrongCharacter(game);
  }
  if (game.typedlen >= int(current.size())) CompleteLine(game);
}

void SpeedRules() {
  if (speed > 32.0f) speed = 32.0f;
  if (speed > 0.2f) speed -= 0.025f;
  if (speed < 0.2f) speed = 0.2f;
  if (plat::KeyHit(plat::KeyBackspace) != 0) speed = speed / 2.0f;
}
