// SPDX-License-Identifier: MIT
// Cleaning a line, and splitting it into address words with their numbers.
#include "input/word_scanner.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// ParseNumber over `length` characters of `text`, which need not end there.
double ParseNumberText(const char* text, int32_t length) {
    bool negative = length > 0 && text[0] == '-';
    double value = 0;
    int32_t decimals = 0;
    bool point = false;

    for (int32_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (point) decimals += 1;
        if (i == 0 && (c == '-' || c == '+')) {
            value = value * 10 + 0;  // a leading sign counts as the digit 0
        } else if (IsDigit(c)) {
            value = value * 10 + (c - '0');
        } else if (c == '.') {
            if (point) return kInvalidNumber;
            point = true;
        } else {
            return kInvalidNumber;
        }
    }

    // One division by a power of ten built up one factor at a time.
    double divisor = 1;
    for (int32_t i = 0; i < decimals; ++i) divisor = divisor * 10;
    double result = value / divisor;
    if (negative) result = result * -1;
    return result;
}

}  // namespace

void StripBlanks(char* line) {
    // Compacts in place: `from` reads, `to` writes; quoted texts are comments.
    const char* from = line;
    char* to = line;
    for (char c = *from; c != '\0'; c = *from) {
        ++from;
        if (c == ' ' || c == '\t') continue;
        if (c == '"') {
            while (*from != '\0' && *from != '"') ++from;
            if (*from == '"') ++from;  // an unclosed quote runs to the end of the line
            continue;
        }
        *to++ = c;
    }
    *to = '\0';
}

void CleanClassicLine(char* line) {
    const char first = static_cast<char>(line[0] | 0x20);  // a letter in lower case
    if (first >= 'a' && first <= 'z') return;
    StripBlanks(line);
}

double ParseLongNumberRun(const char* text, int32_t run) {
    // A run longer than the scanner's buffer is passed over whole; its value is that of its first
    // 107 characters.
    const double v = ParseNumberText(text, run < kNumberTextSize - 1 ? run : kNumberTextSize - 1);
    return v == kInvalidNumber ? 0 : v;
}

double ParseNumber(const char* text) {
    int32_t length = 0;
    while (text[length] != '\0') ++length;
    return ParseNumberText(text, length);
}
