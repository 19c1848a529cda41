// SPDX-License-Identifier: MIT
// Cleaning a line of the modern reading: blanks and the three kinds of comment removed.
#include "input/modern_cleaner.h"

namespace {

// Moves past a comment that began just before `from` and ends at `close` (or the line's end).
const char* SkipComment(const char* from, char close) {
    while (*from != '\0' && *from != close) ++from;
    if (*from == close) ++from;
    return from;
}

}  // namespace

void CleanModernLine(char* line) {
    const char* from = line;
    char* to = line;
    for (char c = *from; c != '\0'; c = *from) {
        ++from;
        if (c == ' ' || c == '\t') continue;
        if (c == ';') break;
        if (c == '"' || c == '(') {
            from = SkipComment(from, c == '"' ? '"' : ')');
            continue;
        }
        *to++ = c;
    }
    *to = '\0';
}
