// SPDX-License-Identifier: MIT
// Cleaning a line, and splitting it into address words with their numbers.
#pragma once
#include <cstdint>

// Returned by ParseNumber for a text that is not a number; ReadWord turns it into 0.
constexpr double kInvalidNumber = 1.7e308;
constexpr int kNumberTextSize = 108;  // 107 characters and a NUL

// Removes blanks, tabs and double-quoted texts from line, in place.
void StripBlanks(char* line);

// The run's cleaner of the classic reading: StripBlanks for a line that does not begin with a letter.
// A line that does keeps its first character, all the "%" and "*" rules look at, and its blanks and
// quoted texts, which InterpretBlock passes over itself.
void CleanClassicLine(char* line);

// Reads the word at *cursor: returns its first character, a lower-case letter raised (0 at the end),
// puts its number in *value (0 when there is none or it is not a number) and moves *cursor past it.
inline char ReadWord(const char* line, int32_t* cursor, double* value);

// Whether c continues a word's number run: a digit, a point or a sign.
inline bool InNumberRun(char c);

// Index just past the number run (digits, points and signs) that starts at line[at]: where ReadWord
// ends a word, for a word whose value is not wanted.
inline int32_t NumberRunEnd(const char* line, int32_t at);

// The value of a number text (sign, digits, one point); kInvalidNumber when it is not a number.
double ParseNumber(const char* text);

// ReadWord's value of a number run of `run` characters at text, by the general parser: for runs too
// long for its exact path. A run longer than 107 characters is valued by its first 107.
double ParseLongNumberRun(const char* text, int32_t run);

// Defined here so that the block interpreter's loop keeps the cursor in a register.
namespace word_scanner_detail {

// Powers of ten up to 1e15 are exact doubles, so each equals the product built up one factor at a time.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace word_scanner_detail

inline bool InNumberRun(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return static_cast<uint32_t>(u - '0') < 10 || u == '.' || u == '-' || u == '+';
}

inline int32_t NumberRunEnd(const char* line, int32_t at) {
    while (InNumberRun(line[at])) ++at;
    return at;
}

// Adds the digits from text[at] on to *whole, one decimal place each; returns the index past them.
inline int32_t GatherDigits(const char* text, int32_t at, uint64_t* whole) {
    uint64_t digits = *whole;
    for (;; ++at) {
        const uint32_t digit = static_cast<unsigned char>(text[at]) - static_cast<uint32_t>('0');
        if (digit >= 10) break;
        digits = digits * 10 + digit;
    }
    *whole = digits;
    return at;
}

inline char ReadWord(const char* line, int32_t* cursor, double* value) {
    char c = line[*cursor];
    if (c == '\0') return 0;
    const char* text = line + *cursor + 1;

    // One pass over the number run finds its end and, for the usual well-formed numbers (digits,
    // maybe a point and more digits), their digits as one integer and the count of decimals. Any
    // other character of a run (a second point, an inner sign) makes it ill-formed.
    const int32_t signLength = text[0] == '-' || text[0] == '+' ? 1 : 0;
    int32_t run = signLength;
    uint64_t whole = 0;  // wraps harmlessly for runs too long for this path
    run = GatherDigits(text, run, &whole);
    int32_t decimals = 0;
    if (text[run] == '.') {
        const int32_t fraction = run + 1;
        run = GatherDigits(text, fraction, &whole);
        decimals = run - fraction;
    }
    const bool wellFormed = !InNumberRun(text[run]);
    if (!wellFormed) run = NumberRunEnd(text, run);
    *cursor += 1 + run;

    double v;
    if (run - signLength <= 15) {
        // As ParseNumber gives it: below 2^53 the digits accumulate exactly in an integer as they
        // do in a double, and the power of ten is exact as well.
        v = 0;
        if (wellFormed) {
            v = static_cast<double>(whole) / word_scanner_detail::kExactPowersOfTen[decimals];
            if (text[0] == '-') v = v * -1;
        }
    } else {
        v = ParseLongNumberRun(text, run);
    }
    *value = v;

    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return c;
}
