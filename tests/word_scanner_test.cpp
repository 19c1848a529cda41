// SPDX-License-Identifier: MIT
// Word scanner and number parser: cleaning lines, splitting words, converting number texts.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "input/word_scanner.h"

namespace {

// Checks, by tables of literal lines, how a line is cleaned in place, cut into pairs of letter and
// value, and how a number text becomes a double. The word cases pass one cursor through repeated
// ReadWord calls until it returns 0. Malformed number runs are pinned on both levels: ParseNumber
// answers kInvalidNumber for them, while the word read from such a run has the value 0.
TEST(StripBlanksTest, RemovesBlanksTabsAndQuotedTexts) {
    // A quote without a partner takes the rest of the line with it. Brackets and semicolons are
    // not blanks and stay.
    struct {
        const char* line;
        const char* cleaned;
    } const cases[] = {
        {"G1 X10\tY20", "G1X10Y20"},
        {"G1X10\"comment\"Y20", "G1X10Y20"},
        {"G1 \"a b\" X5", "G1X5"},
        {"G1\"never closed X5", "G1"},
        {"\"one\"\"two\"X5", "X5"},
        {" \t \t", ""},
        {"\"\"", ""},
        {"(X5);", "(X5);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A copy, because the line is edited in place. strcpy checks no length, so a case must fit
        // in 64 bytes with its terminator.
        char line[64];
        strcpy(line, c.line);
        StripBlanks(line);
        EXPECT_STREQ(line, c.cleaned);
    }
}

// Only a line that does not begin with a letter is cleaned: the "%" and "*" rules see its first
// character as StripBlanks leaves it.
TEST(CleanClassicLineTest, CleansOnlyLinesNotBeginningWithALetter) {
    struct {
        const char* line;
        const char* cleaned;
    } const cases[] = {
        {"N1 G0 X5 \"a\"", "N1 G0 X5 \"a\""}, {"g1 x5", "g1 x5"},  {" %", "%"},
        {"\"note\" *X1", "*X1"},                {"\t\"a\"", ""},    {"% X1", "%X1"},
        {"@ X1", "@X1"},                         {"[ X1", "[X1"},    {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        char line[64];
        strcpy(line, c.line);
        CleanClassicLine(line);
        EXPECT_STREQ(line, c.cleaned);
    }
}

using Words = std::vector<std::pair<char, double>>;

// ReadWord advances the cursor itself. The limit of 20 words ends the loop if the cursor ever
// stood still: the test then fails instead of hanging. A case may therefore not hold more words
// than that.
Words ReadAllWords(const char* line) {
    Words words;
    int32_t cursor = 0;
    double value = 0;
    char letter;
    while ((letter = ReadWord(line, &cursor, &value)) != 0 && words.size() < 20) words.emplace_back(letter, value);
    return words;
}

TEST(ReadWordTest, SplitsCleanedLinesIntoWords) {
    // The first character of a word is taken whatever it is, so "12X3" starts with the word '1' of
    // value 2. The run of digits, signs and dots behind it is its number: "5-3" is one malformed
    // run worth 0, and Y is still found after it.
    struct {
        const char* line;
        Words words;
    } const cases[] = {
        {"N10G01X-5.5Y+2", {{'N', 10}, {'G', 1}, {'X', -5.5}, {'Y', 2}}},
        {"g1x10z2", {{'G', 1}, {'X', 10}, {'Z', 2}}},
        {"XY5", {{'X', 0}, {'Y', 5}}},
        {"(X5)", {{'(', 0}, {'X', 5}, {')', 0}}},
        {"12X3", {{'1', 2}, {'X', 3}}},
        {"X5-3Y1", {{'X', 0}, {'Y', 1}}},
        {"G1X1.2.3Y4", {{'G', 1}, {'X', 0}, {'Y', 4}}},
        {"X.25Y7.Z-.", {{'X', 0.25}, {'Y', 7}, {'Z', 0}}},
        {"X1.5+2Y1I3-J2", {{'X', 0}, {'Y', 1}, {'I', 0}, {'J', 2}}},
        {"X12.5.Y-+3", {{'X', 0}, {'Y', 0}}},
        {"X", {{'X', 0}}},
        // Bytes above 127 are never digits, and are not folded.
        {"X1\xB9" "2", {{'X', 1}, {'\xB9', 2}}},
        {"\xE9" "5", {{'\xE9', 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ReadAllWords(c.line), c.words);
    }
}

TEST(ReadWordTest, AtTheEndLeavesCursorAndValueAlone) {
    const char* line = "X5";
    int32_t cursor = 0;
    double value = 0;
    ASSERT_EQ(ReadWord(line, &cursor, &value), 'X');
    EXPECT_EQ(cursor, 2);
    // A value no word here has, so that a write at the end of the line would show.
    value = 42;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ReadWord(line, &cursor, &value), 0);
        EXPECT_EQ(cursor, 2);
        EXPECT_EQ(value, 42);
    }
}

TEST(ReadWordTest, OverlongNumberRunIsPassedOverWholeAndValuedByItsFirst107Characters) {
    // 106 zeros and a 7 fill the buffer; the 123 behind them are dropped.
    std::string line = "X" + std::string(106, '0') + "7" + "123" + "Y5";
    int32_t cursor = 0;
    double value = 0;
    ASSERT_EQ(ReadWord(line.c_str(), &cursor, &value), 'X');
    EXPECT_EQ(value, 7);
    // One for the X and 106 + 1 + 3 for the run. Were the dropped 123 not passed over, the next
    // word would begin with '1' and not with Y.
    EXPECT_EQ(cursor, 1 + 110);
    ASSERT_EQ(ReadWord(line.c_str(), &cursor, &value), 'Y');
    EXPECT_EQ(value, 5);
}

TEST(ParseNumberTest, ConvertsValidTexts) {
    struct {
        const char* text;
        double value;
    } const cases[] = {
        {"", 0}, {"+", 0}, {".", 0}, {".5", 0.5}, {"-.5", -0.5}, {"1.", 1}, {"007", 7},
        {"0.000000001", 1e-9}, {"12.345", 12.345}, {"+5", 5}, {"-5.25", -5.25}, {"123456789012345", 123456789012345.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = ParseNumber(c.text);
        EXPECT_EQ(value, c.value);
        // Zero and minus zero compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

TEST(ParseNumberTest, LoneMinusIsMinusZero) {
    double value = ParseNumber("-");
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(ParseNumberTest, MarksInvalidTexts) {
    // A sign may stand only once and in front, a dot only once, and exponents are not read.
    for (const char* text : {"1.2.3", "5-", "--5", "+-5", "1e5", "1.-5", "..", "1\xB9"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseNumber(text), kInvalidNumber);
    }
}

}  // namespace
