// SPDX-License-Identifier: MIT
// The automatic choice of reading: one pass over the start of the program, stopping at the first
// sign of the modern dialect.
#include "input/dialect_choice.h"

#include <cctype>
#include <memory>

#include "platform/file.h"
#include "state/view_request.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The integer part of the number after a word letter at text[*at], blanks allowed before it as
// both readings allow; -1 when no digit follows. Moves *at past the digits.
int32_t WordNumber(const char* text, size_t length, size_t* at) {
    size_t i = *at;
    while (i < length && IsBlank(text[i])) ++i;
    if (i < length && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= length || !isdigit(static_cast<unsigned char>(text[i]))) return -1;
    int32_t value = 0;
    for (; i < length && isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value < 1000) value = value * 10 + (text[i] - '0');
    }
    *at = i;
    return value;
}

// True when a number (not a letter) follows the word letter at text[at - 1].
bool NumberFollows(const char* text, size_t length, size_t at) {
    while (at < length && IsBlank(text[at])) ++at;
    if (at < length && (text[at] == '+' || text[at] == '-')) ++at;
    return at < length && (isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.');
}

}  // namespace

int32_t DialectOfText(const char* text, size_t length) {
    int32_t motion = 0;           // the last G0 to G3 seen: an R word with G2 or G3 is a radius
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
        if (c == 'O' && blockStart && i < length && (text[i] == '<' || isdigit(static_cast<unsigned char>(text[i]))))
            return kDialectModern;
        if (c == 'N' && blockStart) {
            WordNumber(text, length, &i);
            continue;
        }
        blockStart = false;
        if (c == 'G') {
            const int32_t code = WordNumber(text, length, &i);
            if (code >= 17 && code <= 21) return kDialectModern;
            if (code >= 0 && code <= 3) {
                motion = code;
                if (code >= 2) arcOnLine = true;
            }
        } else if (c == 'R' && NumberFollows(text, length, i)) {
            radiusOnLine = true;
        }
    }
    if (radiusOnLine && (arcOnLine || motion == 2 || motion == 3)) return kDialectModern;
    return kDialectClassic;
}

int32_t ChooseDialect(const char* fileName) {
    FileHandle file = kNoFile;
    if (FileOpenRead(fileName, &file) != 0) return kDialectClassic;
    // Before any run, so a buffer of its own; a read may return less than asked.
    const auto buffer = std::make_unique<char[]>(kDialectScanBytes);
    uint32_t have = 0;
    for (;;) {
        uint32_t got = 0;
        if (have >= kDialectScanBytes || FileRead(file, buffer.get() + have, kDialectScanBytes - have, &got) != 0 || got == 0)
            break;
        have += got;
    }
    FileClose(file);
    return DialectOfText(buffer.get(), have);
}
