/*
 * Pins the engine's small helpers by example: field splitting, clamping, pointer hit tests,
 * one-based bit flags, settings-line parsing, hexadecimal and lenient integer parsing, trimming,
 * and the scramble and packing pairs, each of which must undo its partner.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/frame.h"
#include "engine/text.h"
#include "engine/utilities.h"

TEST(SplitText, FieldsOfSeparatedTexts) {
  struct Case {
    const char* text;
    int n;
    int blank;
    const char* field;
  } cases[] = {
      {"a|b||d", 1, 0, "a"},   {"a|b||d", 2, 0, "b"},    {"a|b||d", 3, 0, ""},    {"a|b||d", 4, 0, "d"},
      {"a|b||d", 5, 0, "-+-"}, {"abc", 1, 0, "abc"},     {"abc", 2, 0, "abc"},    {"abc", 3, 0, "-+-"},
      {"a|b||d", 0, 0, "a"},   {"a|b||d", -4, 0, "a"},   {"  x | y  ", 1, 0, "x "}, {"  x | y  ", 2, 0, " y"},
      {"a|", 2, 0, ""},        {"", 1, 0, ""},           {"", 3, 0, "-+-"},       {"a b|c", 1, 1, "a"},
      {"a b|c", 2, 1, "b"},    {"a b|c", 3, 1, "c"},     {"a|b c", 1, 1, "a"},    {"a|b c", 2, 1, "b c"},
      {"a|b c", 3, 1, "-+-"},
  };
  // Fields count from 1, and a number of 0 or below reads as 1. Asking past the last field gives
  // "-+-". Spaces at the ends of the text go but those beside a separator stay, so field 1 of "  x
  // | y  " is "x ".
  for (const Case& c : cases)
    EXPECT_EQ(SplitText(c.text, "|", c.n, c.blank), c.field) << c.text << " field " << c.n << " blank " << c.blank;
}

TEST(Clamps, LowWinsAndNotANumberGivesLow) {
  // When low is above high, the low bound wins: 5 clamped to 10..0 gives 10.
  EXPECT_EQ(Limit(5, 10, 0), 10);
  EXPECT_EQ(Limit(-3, 0, 9), 0);
  EXPECT_EQ(Limit(12, 0, 9), 9);
  EXPECT_EQ(LimitF(300.f, 0.f, 255.f), 255.f);
  // A NaN fails every comparison, and the expected result is the low bound.
  EXPECT_EQ(LimitF(__builtin_nanf(""), 2.f, 5.f), 2.f);
}

TEST(Mousein, StrictlyInsideByThisAndThePreviousPass) {
  // mx and my are this pass's pointer and wx and wy the previous pass's. They are globals, so the
  // test sets them back to 0 at the end.
  mx = 10, my = 20, wx = 11, wy = 21;
  EXPECT_EQ(Mousein(10, 0, 50, 50), 0);  // on the left edge
  EXPECT_EQ(Mousein(0, 20, 50, 50), 0);  // on the top edge
  EXPECT_EQ(Mousein(0, 0, 10, 50), 0);   // on the right edge
  // Strictly inside, because 10 lies between 9 and 11 and 20 between 19 and 21.
  EXPECT_EQ(Mousein(9, 19, 2, 2), 1);
  EXPECT_EQ(MouseWasin(10, 20, 5, 5), 1);
  mx = my = wx = wy = 0;
}

TEST(Flags, BitsCountFromOne) {
  // Flag 1 is the lowest bit: 5 is binary 101, so flags 1 and 3 are set and flag 2 is not; flag 32
  // is the sign bit.
  EXPECT_EQ(GetFlag(5, 1), 1);
  EXPECT_EQ(GetFlag(5, 2), 0);
  EXPECT_EQ(GetFlag(5, 3), 1);
  EXPECT_EQ(GetFlag(INT_MIN, 32), 1);
  EXPECT_EQ(GetFlag(-1, 0), 0);
  // Setting flag 3 on 0 gives 4, and clearing flag 2 of 7 gives 5.
  EXPECT_EQ(SetFlag(0, 3, 1), 4);
  EXPECT_EQ(SetFlag(-1, 1, 0), 1073741822);
  EXPECT_EQ(SetFlag(7, 2, 0), 5);
}

TEST(TextServices, SettingsLineKeyAndValue) {
  // The key is the text before the first =, trimmed and upper-cased, and the value runs up to any
  // second = and is trimmed. Without = both give the whole line, and only the key is upper-cased.
  EXPECT_EQ(IniLeft("  gfx engine = DX9 "), "GFX ENGINE");
  EXPECT_EQ(IniRight("  gfx engine = DX9 "), "DX9");
  EXPECT_EQ(IniLeft("Width=800=600"), "WIDTH");
  EXPECT_EQ(IniRight("Width=800=600"), "800");
  EXPECT_EQ(IniLeft("ess"), "ESS");
  EXPECT_EQ(IniRight("ess"), "ess");
}

TEST(TextServices, Hex2IntTakesCapitalsOnly) {
  EXPECT_EQ(Hex2Int("FF"), 255);
  EXPECT_EQ(Hex2Int("1F"), 31);
  // Only 0-9 and A-F count. Any other character adds a zero digit instead of ending the number, so
  // "ff" is 0 and "1g" is 1 * 16 + 0 = 16.
  EXPECT_EQ(Hex2Int("ff"), 0);
  EXPECT_EQ(Hex2Int("1g"), 16);
  EXPECT_EQ(Hex2Int("FFFFFFFF0"), -16);  // wraps at 32 bits
}

TEST(TextServices, XorScrambleIsUndoneForTwoCharactersOrMore) {
  // Each text, including one with a zero byte inside, keeps its length and comes back unchanged.
  for (const std::string& text : std::vector<std::string>{"ab", "abc", "Zibbo Rattlebang", "aaaa", std::string("x\0y", 3)}) {
    const std::string scrambled = XorEncrypt(text);
    EXPECT_EQ(scrambled.size(), text.size());
    EXPECT_EQ(XorDecrypt(scrambled), text) << text;
  }
  EXPECT_NE(XorEncrypt("Zibbo Rattlebang"), "Zibbo Rattlebang");
  // A single character scrambles to a zero byte, so the round trip is only checked from two
  // characters up.
  EXPECT_EQ(XorEncrypt("q"), std::string(1, '\0'));
  EXPECT_EQ(XorEncrypt(""), "");
}

TEST(TextServices, RunLengthPacking) {
  struct Case {
    std::string text, packed;
  } cases[] = {
      {"aaab", "CaAb"},
      {std::string(53, 'x'), "zxAx"},
      {std::string(27, 'x'), "ax"},
      {"abcdefghijk", "AaAbAcAdAeAfAgAhAiAj Ak"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Each case is checked both ways, so packing and unpacking must stay exact inverses on these
    // inputs.
    EXPECT_EQ(VorKrunch(c.text), c.packed);
    EXPECT_EQ(VorUnKrunch(c.packed), c.text);
  }
}

TEST(ParseInt, LenientAndWrapping) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"1024", 1024},      {"  -1024", -1024},   {"+7x", 7},           {"1024 ; wide", 1024},
      {"abc", 0},          {"", 0},              {"--5", 0},           {"$ff", 255},
      {"%101", 5},         {"99999999999999999999999", -159383553},   {"-99999999999", -1215752191},
      {"4294967296", 0},   {"2147483648", INT_MIN},                   {"$100000001", 1},
  };
  // Reading stops at the first character that cannot continue the number and wraps modulo 2^32, so
  // 4294967296 gives 0 and 2147483648 gives INT_MIN. A leading $ reads hexadecimal and % reads
  // binary.
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << c.text;
  // The absolute value of INT_MIN is held at INT_MAX and does not overflow.
  EXPECT_EQ(AbsInt(INT_MIN), INT_MAX);
  // Zero bytes, spaces, tabs and carriage returns go from both ends, and the inner space stays.
  EXPECT_EQ(Trim(std::string("\0 a b\t\r", 7)), "a b");
}
