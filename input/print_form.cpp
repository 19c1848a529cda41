// SPDX-License-Identifier: MIT
// The print's signs at the start of a program's lines.
#include "input/print_form.h"

#include <cstring>
#include <memory>

#include "input/dialect_choice.h"
#include "input/slicer_marks.h"

namespace {

// The M code at a line's start ("M83", "m104 S200"): the number, or -1.
int MCodeAt(const char* s, const char* end) {
    if (s == end || (*s != 'M' && *s != 'm')) return -1;
    int code = 0, digits = 0;
    for (++s; s < end && *s >= '0' && *s <= '9' && digits < 4; ++s, ++digits) code = code * 10 + (*s - '0');
    if (digits == 0 || (s < end && *s >= '0' && *s <= '9')) return -1;
    return code;
}

bool PrintSignAt(const char* s, const char* end) {
    if (s < end && *s == ';') {
        char line[80];
        size_t n = 0;
        while (s + n < end && s[n] != '\n' && n + 1 < sizeof line) {
            line[n] = s[n];
            ++n;
        }
        line[n] = '\0';
        return SlicerMarkOf(line) != kNoSlicerMark;
    }
    const int code = MCodeAt(s, end);
    return code == 82 || code == 83 || code == 104 || code == 109;
}

}  // namespace

bool PrintFormText(const char* text, size_t length) {
    const char* end = text + length;
    for (const char* s = text; s < end;) {
        while (s < end && (*s == ' ' || *s == '\t')) ++s;
        if (PrintSignAt(s, end)) return true;
        const void* next = memchr(s, '\n', end - s);
        if (!next) break;
        s = static_cast<const char*>(next) + 1;
    }
    return false;
}

bool ChoosePrintForm(const char* fileName) {
    const auto buffer = std::make_unique<char[]>(kDialectScanBytes);
    uint32_t have = 0;
    return ReadProgramStart(fileName, buffer.get(), &have) && PrintFormText(buffer.get(), have);
}
