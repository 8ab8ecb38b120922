/*
 * Holds the rhyme table RhymeLines to a fixed form. The form covers 78 non-null lines, exact
 * totals of characters, words and punctuation, the allowed characters and capitals, blank spacing,
 * line endings, couplet structure and how often the hero's name appears. Helpers turn the table
 * into strings, with null becoming empty, and count words, characters and substrings. Nearly any
 * edit to a line moves one of these counts, so the expected numbers here must change along with
 * the text.
 */
#include "game/rhyme_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

static_assert(std::size(RhymeLines) == 78);

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsMark(char c) { return c == '\'' || c == ',' || c == '.' || c == '?'; }
// These are plain ASCII tests, so any byte above 127 in the text counts as disallowed.
bool IsAllowed(char c) { return IsLower(c) || IsUpper(c) || c == ' ' || IsMark(c); }

std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // A null entry becomes an empty string here, while LinesCharactersAndWordsInAll reports it as
    // null.
    for (const char* line : RhymeLines) lines.emplace_back(line ? line : "");
    return lines;
}

// Words are what lies between runs of blanks, so a double blank makes no extra word.
int WordCount(const std::string& line) {
    int words = 0;
    bool inWord = false;
    for (char c : line) {
        // A word starts at each non-blank that follows a blank or the line start, so "a  b" counts
        // 2.
        if (c != ' ' && !inWord) ++words;
        inWord = c != ' ';
    }
    return words;
}

int CountChar(const std::string& text, char c) {
    return static_cast<int>(std::count(text.begin(), text.end(), c));
}

int CountText(const std::string& text, const std::string& what) {
    int n = 0;
    // Each new search starts one past the last hit, so overlaps count: three blanks hold two
    // double blanks.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::string AllText() {
    std::string all;
    // Joined with no separator, so only character counts are taken from it, never word counts.
    for (const std::string& line : Lines()) all += line;
    return all;
}

// The word starting at `at`, without the marks that follow it or a possessive "'s".
std::string WordAt(const std::string& line, std::size_t at) {
    // With no later blank, find gives npos and the length wraps to a huge value, so substr takes
    // the rest of the line.
    std::string word = line.substr(at, line.find(' ', at) - at);
    while (!word.empty() && (word.back() == ',' || word.back() == '.' || word.back() == '?'))
        word.pop_back();
    // Marks are removed first, then the possessive, so "Zibbo's," becomes "Zibbo". The size test
    // keeps a word of two characters, such as "'s" itself, whole.
    if (word.size() > 2 && word.compare(word.size() - 2, 2, "'s") == 0) word.resize(word.size() - 2);
    return word;
}

TEST(RhymeForm, LinesCharactersAndWordsInAll) {
    int characters = 0;
    int words = 0;
    for (int i = 0; i < 78; ++i) {
        // The ASSERT stops the test before a null pointer is turned into a string.
        ASSERT_NE(RhymeLines[i], nullptr) << "line " << i + 1;
        const std::string line = RhymeLines[i];
        EXPECT_FALSE(line.empty()) << "line " << i + 1;
        characters += static_cast<int>(line.size());
        words += WordCount(line);
    }
    // These are totals over all lines; WordCount splits only on blanks, so marks stay part of
    // their words.
    EXPECT_EQ(characters, 3740);
    EXPECT_EQ(words, 717);
}

TEST(RhymeForm, LineLengthsFallIntoTheirBins) {
    struct Bin { int low, high, lines; };
    // The bins cover 35 to 62 with no gaps, and their counts add up to 78, so every line falls in
    // exactly one bin.
    const Bin bins[] = {{35, 39, 5}, {40, 44, 17}, {45, 49, 24}, {50, 54, 25}, {55, 59, 6}, {60, 62, 1}};
    std::vector<int> lengths;
    for (const std::string& line : Lines()) lengths.push_back(static_cast<int>(line.size()));

    for (const Bin& bin : bins) {
        const auto inBin = std::count_if(lengths.begin(), lengths.end(),
                                         [&](int n) { return n >= bin.low && n <= bin.high; });
        EXPECT_EQ(inBin, bin.lines) << bin.low << " to " << bin.high << " characters";
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_GE(lengths.front(), 35);
    EXPECT_LE(lengths.back(), 62);
    // With an even count of 78, the median lies between sorted items 38 and 39, so a sum of 96
    // fixes it at 48.
    EXPECT_EQ(lengths[38] + lengths[39], 2 * 48) << "median of the 78 lengths";
}

TEST(RhymeForm, OnlyLettersBlanksAndFourMarks) {
    const std::string all = AllText();
    for (const std::string& line : Lines()) {
        for (char c : line) {
            // Cast through unsigned char so a stray byte prints as a code from 0 to 255 rather
            // than a negative number.
            EXPECT_TRUE(IsAllowed(c)) << "code " << static_cast<int>(static_cast<unsigned char>(c))
                                      << " in: " << line;
        }
    }

    struct Mark { char mark; int count; };
    // Against the line ends counted in LineEndsAndLineStarts, these totals leave 50 commas, one
    // full stop and one question mark inside lines.
    const Mark marks[] = {{'\'', 17}, {',', 78}, {'.', 50}, {'?', 2}};
    for (const Mark& m : marks) EXPECT_EQ(CountChar(all, m.mark), m.count) << "mark " << m.mark;

    const std::vector<std::string> lines = Lines();
    const auto linesWithApostrophe = std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.find('\'') != std::string::npos; });
    // 17 apostrophes spread over 15 lines means some lines hold more than one.
    EXPECT_EQ(linesWithApostrophe, 15);

    // Every letter from a to z must appear somewhere in the text.
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_NE(all.find(c), std::string::npos) << "letter " << c;
}

TEST(RhymeForm, CapitalsOnlyAtStartsInNamesAndI) {
    const std::set<std::string> allowedWords = {"Zibbo", "Rattlebang", "I", "I'm", "I'll", "I've", "I'd"};
    const std::vector<std::string> lines = Lines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (!IsUpper(line[i])) continue;
            SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
            // A capital that opens the line always passes. Elsewhere it must start a word and
            // either follow a sentence end or be one of the allowed words.
            if (i == 0) continue;
            ASSERT_EQ(line[i - 1], ' ') << "capital inside a word at " << i;
            const bool sentenceStart =
                i >= 3 && (line[i - 3] == '.' || line[i - 3] == '?') && line[i - 2] == ' ';
            EXPECT_TRUE(sentenceStart || allowedWords.count(WordAt(line, i)))
                << "capital in \"" << WordAt(line, i) << "\"";
        }
    }
}

TEST(RhymeForm, BlanksAndSentenceEndsInsideLines) {
    const std::vector<std::string> lines = Lines();
    int linesWithDoubleBlank = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        // A triple blank is caught here directly; CountText would also count it as two doubles.
        EXPECT_EQ(line.find("   "), std::string::npos);

        const int doubles = CountText(line, "  ");
        EXPECT_LE(doubles, 1);
        if (doubles > 0) ++linesWithDoubleBlank;

        // A full stop or question mark before the end closes a sentence: two blanks and a
        // capital follow it, and a double blank appears nowhere else.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            // The loop stops before the last character, so a mark that ends the line is exempt.
            // Line ends are counted in LineEndsAndLineStarts.
            if (line[i] == '.' || line[i] == '?') {
                // Makes sure line[i + 3] exists before the capital is read.
                ASSERT_LT(i + 3, line.size());
                EXPECT_EQ(line.substr(i + 1, 2), "  ");
                EXPECT_TRUE(IsUpper(line[i + 3]));
            }
            if (line.compare(i, 2, "  ") == 0) {
                // Keeps line[i - 1] in range even though a leading blank has already failed above.
                ASSERT_GT(i, 0u);
                EXPECT_TRUE(line[i - 1] == '.' || line[i - 1] == '?') << "double blank at " << i;
            }
        }
    }
    // Matches the one full stop and one question mark inside lines, each opening its own double
    // blank.
    EXPECT_EQ(linesWithDoubleBlank, 2);
}

TEST(RhymeForm, LineEndsAndLineStarts) {
    const std::vector<std::string> lines = Lines();
    struct End { char mark; int lines; };
    // 49 + 28 + 1 = 78, so every line ends with one of these three marks.
    const End ends[] = {{'.', 49}, {',', 28}, {'?', 1}};
    for (const End& end : ends) {
        const auto n = std::count_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return !l.empty() && l.back() == end.mark; });
        EXPECT_EQ(n, end.lines) << "lines ending with " << end.mark;
    }

    int capitalStarts = 0;
    int lowerStarts = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
        ASSERT_FALSE(line.empty());
        if (IsUpper(line.front())) {
            ++capitalStarts;
        } else {
            ASSERT_TRUE(IsLower(line.front()));
            ++lowerStarts;
            // Only the second line of a couplet may go on with the sentence of the first.
            ASSERT_EQ(n % 2, 1u);
            EXPECT_EQ(lines[n - 1].back(), ',');
        }
    }
    // 54 + 24 = 78, so every line starts with a letter.
    EXPECT_EQ(capitalStarts, 54);
    EXPECT_EQ(lowerStarts, 24);
}

TEST(RhymeForm, EveryFourthLineAndTheLastEndAVerse) {
    const std::vector<std::string> lines = Lines();
    for (std::size_t number = 4; number <= 76; number += 4)
        EXPECT_EQ(lines[number - 1].back(), '.') << "line " << number;
    EXPECT_EQ(lines[77].back(), '.') << "line 78";
}

TEST(RhymeForm, HeroNamedElevenTimesInElevenLines) {
    const std::vector<std::string> lines = Lines();
    int capitalised = 0;
    int lowerCase = 0;
    int linesWithName = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
        const int upper = CountText(line, "Zibbo");
        const int lower = CountText(line, "zibbo");
        capitalised += upper;
        lowerCase += lower;
        if (upper + lower > 0) ++linesWithName;
        // With at most one mention per line, the 11 mentions counted below must fall in 11
        // different lines.
        EXPECT_LE(upper + lower, 1);

        // Always the whole word; in lower case it follows an article or adjective.
        for (const char* name : {"Zibbo", "zibbo"}) {
            const auto at = line.find(name);
            if (at == std::string::npos) continue;
            EXPECT_TRUE(at == 0 || line[at - 1] == ' ');
            // 5 is the length of the name. The next character must not be a letter, so "Zibbos"
            // fails while "Zibbo's" passes.
            EXPECT_TRUE(at + 5 == line.size() || (!IsLower(line[at + 5]) && !IsUpper(line[at + 5])));
            if (IsLower(name[0])) {
                // The lower-case form never opens a line.
                EXPECT_GT(at, 0u);
            }
        }
    }
    EXPECT_EQ(capitalised, 6);
    EXPECT_EQ(lowerCase, 5);
    EXPECT_EQ(linesWithName, 11);
}

}  // namespace
