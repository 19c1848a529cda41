// SPDX-License-Identifier: MIT
// The automatic choice of reading: one pass over the start of the program, stopping at the first
// word the classic reading would take otherwise than the modern one.
#include "input/dialect_choice.h"

#include <cctype>
#include <cstring>
#include <memory>

#include "platform/file.h"
#include "state/view_request.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return isalpha(static_cast<unsigned char>(c)) != 0; }

// The number after a word letter at text[*at] in tenths (G90.1 is 901), blanks allowed before it
// as both readings allow; -1 when no digit follows. Moves *at past the number.
int32_t WordTenths(const char* text, size_t length, size_t* at) {
    size_t i = *at;
    while (i < length && IsBlank(text[i])) ++i;
    if (i < length && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= length || !IsDigit(text[i])) return -1;
    int32_t value = 0;
    for (; i < length && IsDigit(text[i]); ++i) {
        if (value < 100000) value = value * 10 + (text[i] - '0');
    }
    value *= 10;
    if (i < length && text[i] == '.') {
        ++i;
        if (i < length && IsDigit(text[i])) value += text[i] - '0';
        while (i < length && IsDigit(text[i])) ++i;
    }
    *at = i;
    return value;
}

// True when a number (not a letter) follows the word letter at text[at - 1].
bool NumberFollows(const char* text, size_t length, size_t at) {
    while (at < length && IsBlank(text[at])) ++at;
    if (at < length && (text[at] == '+' || text[at] == '-')) ++at;
    return at < length && (IsDigit(text[at]) || text[at] == '.');
}

// A G code (in tenths) whose block the classic reading would draw otherwise: another plane, a
// spline, diameter mode, axis words that set an offset or a home rather than move, a probe or a
// spindle-synchronised move, a cycle, or arc centres given absolutely.
bool ClassicCannotFollow(int32_t code) {
    const int32_t whole = code / 10;
    switch (whole) {
    case 5: case 7: case 10: case 28: case 30: case 33: case 38: case 52: case 53: case 92:
    case 70: case 71: case 72: case 73: case 74: case 76:
    case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88: case 89:
        return true;
    case 18: case 19:
        return code % 10 == 0;  // G18.1 and G19.1 are the UVW planes, which change nothing drawn
    default:
        return code == 431 || code == 901 || code == 911;  // G43.1, G90.1, G91.1
    }
}

// True when the letters at text[at] (after an O-word's number and blanks) are a keyword of the
// O-word flow: sub, endsub, call, if, while, do, repeat and the rest.
bool FlowKeywordAt(const char* text, size_t length, size_t at) {
    while (at < length && IsBlank(text[at])) ++at;
    char word[10] = {};
    size_t n = 0;
    for (; at + n < length && IsLetter(text[at + n]); ++n) {
        if (n >= sizeof word - 1) return false;
        word[n] = static_cast<char>(tolower(static_cast<unsigned char>(text[at + n])));
    }
    static const char* const kKeywords[] = {"sub",   "endsub",    "call",  "return",   "if",     "elseif",
                                            "else",  "endif",     "while", "endwhile", "do",     "repeat",
                                            "endrepeat", "break", "continue"};
    for (const char* keyword : kKeywords)
        if (strcmp(word, keyword) == 0) return true;
    return false;
}

}  // namespace

int32_t DialectOfText(const char* text, size_t length) {
    int32_t motion = 0;           // the last G0 to G3 seen: an R word with G2 or G3 is a radius
    int32_t unitsSeen = 0;        // 1 G20, 2 G21: both, and later moves are converted
    bool blockStart = true;       // only blanks and an N word so far on this line
    bool radiusOnLine = false;    // an R word on this line
    bool arcOnLine = false;       // G2 or G3 on this line
    for (size_t i = 0; i < length;) {
        const char c = static_cast<char>(toupper(static_cast<unsigned char>(text[i])));
        if (c == '\n' || c == '\r') {
            if (radiusOnLine && (arcOnLine || motion == 2 || motion == 3)) return kDialectModern;
            radiusOnLine = arcOnLine = false;
            blockStart = true;
            ++i;
            continue;
        }
        if (c == '"') {  // a quoted text runs to its closing quote or the end of the line
            ++i;
            while (i < length && text[i] != '"' && text[i] != '\n' && text[i] != '\r') ++i;
            if (i < length && text[i] == '"') ++i;
            continue;
        }
        if (c == '(' || c == ';' || c == '#' || c == '[') return kDialectModern;
        ++i;
        if (IsBlank(c)) continue;
        if (c == 'O' && blockStart) {
            // O<name> is always the flow's; O1000 alone is a program's number.
            if (i < length && text[i] == '<') return kDialectModern;
            if (WordTenths(text, length, &i) >= 0 && FlowKeywordAt(text, length, i)) return kDialectModern;
            blockStart = false;
            continue;
        }
        if (c == 'N' && blockStart) {
            WordTenths(text, length, &i);
            continue;
        }
        blockStart = false;
        if (c == 'G') {
            const int32_t code = WordTenths(text, length, &i);
            if (code < 0) continue;
            if (ClassicCannotFollow(code)) return kDialectModern;
            if (code == 200 || code == 210) {
                unitsSeen |= code == 200 ? 1 : 2;
                if (unitsSeen == 3) return kDialectModern;
            }
            if (code == 0 || code == 10 || code == 20 || code == 30) {
                motion = code / 10;
                if (motion >= 2) arcOnLine = true;
            }
        } else if (c == 'R' && NumberFollows(text, length, i)) {
            radiusOnLine = true;
        } else if ((c == 'A' || c == 'B' || c == 'C') && NumberFollows(text, length, i)) {
            return kDialectModern;  // a rotary axis, which the classic reading passes over
        }
    }
    if (radiusOnLine && (arcOnLine || motion == 2 || motion == 3)) return kDialectModern;
    return kDialectClassic;
}

// The digits of a plain whole number at text[at] (blanks before it), or -1 for one with a point.
int32_t WholeDigits(const char* text, size_t length, size_t at) {
    while (at < length && IsBlank(text[at])) ++at;
    int32_t digits = 0;
    while (at < length && IsDigit(text[at])) ++at, ++digits;
    return at < length && text[at] == '.' ? -1 : digits;
}

bool FanucFormText(const char* text, size_t length) {
    bool fanuc = false;
    bool blockStart = true;
    // A lathe's words on the line: G50 with S, a turning cycle G70-G73 with P and Q, G76's first
    // block (P of six digits, mmrraa). In the program: a tool and offset of four digits (T0101) with
    // the feed per minute or per revolution of G98 or G99, and no Y (a mill's G98 and G99 are its
    // cycles' return levels).
    bool clamp = false, turning = false, p = false, q = false, threading = false, threadCode = false;
    bool latheTool = false, feedMode = false, yWord = false;
    for (size_t i = 0; i < length;) {
        const char c = static_cast<char>(toupper(static_cast<unsigned char>(text[i])));
        if (c == '\n' || c == '\r') {
            if ((turning && p && q) || (threading && threadCode)) fanuc = true;
            clamp = turning = p = q = threading = threadCode = false;
            blockStart = true;
            ++i;
            continue;
        }
        if (c == '(') {  // a comment runs to its close or the end of the line
            while (i < length && text[i] != ')' && text[i] != '\n') ++i;
            continue;
        }
        ++i;
        if (IsBlank(c) || (c == '/' && blockStart)) continue;
        if (c == '#' && i < length && text[i] == '<') return false;
        if (c == 'N' && blockStart) {
            WordTenths(text, length, &i);
            continue;
        }
        if (c == 'O' && blockStart) {
            if (i < length && text[i] == '<') return false;
            if (WordTenths(text, length, &i) >= 0 && FlowKeywordAt(text, length, i)) return false;
            blockStart = false;
            continue;
        }
        if (c == ':' && blockStart && i < length && IsDigit(text[i])) fanuc = true;
        if (blockStart && IsLetter(c)) {
            // The statements of macro B: a keyword, then a bracket or a number.
            char word[6] = {c, 0, 0, 0, 0, 0};
            size_t n = 1;
            while (n < 5 && i + n - 1 < length && IsLetter(text[i + n - 1])) {
                word[n] = static_cast<char>(toupper(static_cast<unsigned char>(text[i + n - 1])));
                ++n;
            }
            size_t after = i + n - 1;
            while (after < length && IsBlank(text[after])) ++after;
            const char next = after < length ? text[after] : '\0';
            if (((!strcmp(word, "IF") || !strcmp(word, "WHILE")) && next == '[') ||
                ((!strcmp(word, "GOTO") || !strcmp(word, "END")) && (IsDigit(next) || next == '#')))
                fanuc = true;
        }
        blockStart = false;
        if (c == 'M' || c == 'G') {
            const int32_t code = WordTenths(text, length, &i);
            if (c == 'M' && (code == 970 || code == 980 || code == 990)) fanuc = true;
            if (c == 'G' && (code == 650 || code == 660)) fanuc = true;
            // Scaling, mirror and the extra work systems, which RS-274/NGC does not have.
            if (c == 'G' && (code == 510 || code == 511 || code == 501 || code == 541 || code == 1540)) fanuc = true;
            if (c == 'G' && code == 500) clamp = true;
            if (c == 'G' && code >= 700 && code <= 730 && code % 10 == 0) turning = true;
            if (c == 'G' && code == 760) threading = true;
            if (c == 'G' && (code == 980 || code == 990)) feedMode = true;
        } else if (c == 'T') {
            latheTool = latheTool || WholeDigits(text, length, i) == 4;
        } else if (c == 'Y') {
            yWord = yWord || NumberFollows(text, length, i);
        } else if ((c == 'S' && clamp) || c == 'P' || c == 'Q') {
            if (c == 'P' && WholeDigits(text, length, i) == 6) threadCode = true;
            if (NumberFollows(text, length, i)) {
                fanuc = fanuc || c == 'S';
                p = p || c == 'P';
                q = q || c == 'Q';
            }
        }
    }
    return fanuc || (turning && p && q) || (threading && threadCode) || (latheTool && feedMode && !yWord);
}

bool ReadProgramStart(const char* fileName, char* buffer, uint32_t* have) {
    *have = 0;
    FileHandle file = kNoFile;
    if (FileOpenRead(fileName, &file) != 0) return false;
    // A read may return less than asked.
    for (;;) {
        uint32_t got = 0;
        if (*have >= kDialectScanBytes || FileRead(file, buffer + *have, kDialectScanBytes - *have, &got) != 0 || got == 0)
            break;
        *have += got;
    }
    FileClose(file);
    return true;
}

int32_t ChooseDialect(const char* fileName) {
    // Before any run, so a buffer of its own.
    const auto buffer = std::make_unique<char[]>(kDialectScanBytes);
    uint32_t have = 0;
    if (!ReadProgramStart(fileName, buffer.get(), &have)) return kDialectClassic;
    if (FanucFormText(buffer.get(), have)) return kDialectFanuc;
    return DialectOfText(buffer.get(), have);
}
