// Cleaning a line, and splitting it into address words with their numbers.
#include "input/word_scanner.h"

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Powers of ten up to 1e15 are exact doubles, so each equals the product built up one factor at a time.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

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

char ReadWord(const char* line, int32_t* cursor, double* value) {
    char c = line[*cursor];
    if (c == '\0') return 0;
    const char* text = line + *cursor + 1;

    // One pass over the number run finds its end and, for the usual short and well-formed
    // numbers, its digits as one integer and the place of the point.
    const int32_t signLength = text[0] == '-' || text[0] == '+' ? 1 : 0;
    int32_t run = signLength;
    uint64_t whole = 0;  // wraps harmlessly for runs too long for this path
    int32_t pointAt = -1;
    bool wellFormed = true;
    for (;; ++run) {
        const unsigned char ch = static_cast<unsigned char>(text[run]);
        const uint32_t digit = ch - static_cast<uint32_t>('0');
        if (digit < 10) {
            whole = whole * 10 + digit;
        } else if (ch == '.') {
            if (pointAt >= 0) wellFormed = false;
            pointAt = run;
        } else if (ch == '-' || ch == '+') {
            wellFormed = false;
        } else {
            break;
        }
    }
    *cursor += 1 + run;

    double v;
    if (run - signLength <= 15) {
        // As ParseNumber gives it: below 2^53 the digits accumulate exactly in an integer as they
        // do in a double, and the power of ten is exact as well.
        v = 0;
        if (wellFormed) {
            const int32_t decimals = pointAt < 0 ? 0 : run - 1 - pointAt;
            v = static_cast<double>(whole) / kExactPowersOfTen[decimals];
            if (text[0] == '-') v = v * -1;
        }
    } else {
        // Longer runs take the general parser. A run longer than the scanner's buffer is passed
        // over whole; its value is that of its first 107 characters.
        v = ParseNumberText(text, run < kNumberTextSize - 1 ? run : kNumberTextSize - 1);
        if (v == kInvalidNumber) v = 0;
    }
    *value = v;

    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return c;
}

double ParseNumber(const char* text) {
    int32_t length = 0;
    while (text[length] != '\0') ++length;
    return ParseNumberText(text, length);
}
