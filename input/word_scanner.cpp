// Cleaning a line, and splitting it into address words with their numbers.
#include "input/word_scanner.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool IsNumberChar(unsigned char c) { return IsDigit(c) || c == '.' || c == '-' || c == '+'; }

}  // namespace

void StripBlanks(char* line) {
    // Compacts in place: `from` reads, `to` writes; quoted texts are comments.
    int32_t from = 0;
    int32_t to = 0;
    while (line[from] != '\0') {
        char c = line[from];
        if (c == ' ' || c == '\t') {
            ++from;
        } else if (c == '"') {
            ++from;
            while (line[from] != '\0' && line[from] != '"') ++from;
            if (line[from] == '"') ++from;  // an unclosed quote runs to the end of the line
        } else {
            line[to++] = c;
            ++from;
        }
    }
    line[to] = '\0';
}

char ReadWord(const char* line, int32_t* cursor, double* value) {
    char c = line[*cursor];
    if (c == '\0') return 0;
    *cursor += 1;

    // A run longer than the buffer is passed over whole; its value is that of its
    // first 107 characters.
    char text[kNumberTextSize];
    int32_t length = 0;
    while (IsNumberChar(static_cast<unsigned char>(line[*cursor]))) {
        if (length < kNumberTextSize - 1) text[length++] = line[*cursor];
        *cursor += 1;
    }
    text[length] = '\0';

    double v = ParseNumber(text);
    if (v == kInvalidNumber) v = 0;
    *value = v;

    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return c;
}

double ParseNumber(const char* text) {
    bool negative = text[0] == '-';
    double value = 0;
    int32_t decimals = 0;
    bool point = false;

    for (int32_t i = 0; text[i] != '\0'; ++i) {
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
