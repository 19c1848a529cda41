// SPDX-License-Identifier: MIT
// Whether a Fanuc or Haas program is a lathe's: one pass over its start, line by line.
#include "input/fanuc/lathe_form.h"

#include <cctype>

#include "platform/file.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The lathe's words in one line (comments already out of the way).
bool LatheLine(const char* line, size_t length) {
    bool cycle = false, p = false, q = false, g50 = false, threading = false;
    for (size_t i = 0; i < length; ++i) {
        const char c = static_cast<char>(toupper(static_cast<unsigned char>(line[i])));
        size_t at = i + 1;
        while (at < length && (line[at] == ' ' || line[at] == '\t')) ++at;
        size_t digits = 0;
        int32_t value = 0;
        while (at + digits < length && Digit(line[at + digits])) {
            if (value < 100000) value = value * 10 + (line[at + digits] - '0');
            ++digits;
        }
        const bool decimal = at + digits < length && line[at + digits] == '.';
        if (c == 'T' && digits == 4) return true;
        if (c == 'G' && !decimal && value == 96 && digits > 0) return true;
        if (c == 'G' && !decimal && value == 50) g50 = true;
        if (c == 'G' && !decimal && value >= 70 && value <= 73) cycle = true;
        if (c == 'G' && !decimal && value == 76) threading = true;
        if (threading && c == 'P' && digits == 6 && !decimal) return true;  // G76 P mmrraa
        if (g50 && (c == 'S' || c == 'X' || c == 'Z') && digits > 0) return true;
        if (c == 'P' && digits > 0) p = true;
        if (c == 'Q' && digits > 0) q = true;
    }
    return cycle && p && q;
}

}  // namespace

bool FanucLatheText(const char* text, size_t length) {
    char line[256];
    size_t n = 0;
    bool comment = false;
    for (size_t i = 0; i <= length; ++i) {
        const char c = i < length ? text[i] : '\n';
        if (c == '\n' || c == '\r') {
            if (LatheLine(line, n)) return true;
            n = 0;
            comment = false;
            continue;
        }
        if (c == '(') comment = true;
        if (!comment && c != ';' && n < sizeof line) line[n++] = c;
        if (c == ')') comment = false;
        if (c == ';') comment = true;  // the rest of the line
    }
    return false;
}

bool FanucLatheFile(const char* fileName) {
    FileHandle file = kNoFile;
    if (!fileName || FileOpenRead(fileName, &file) != 0) return false;
    char buffer[kLatheScanBytes];
    uint32_t have = 0;
    for (;;) {
        uint32_t got = 0;
        if (have >= kLatheScanBytes || FileRead(file, buffer + have, kLatheScanBytes - have, &got) != 0 || got == 0) break;
        have += got;
    }
    FileClose(file);
    return FanucLatheText(buffer, have);
}
