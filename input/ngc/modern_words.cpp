// SPDX-License-Identifier: MIT
// Words of the modern reading: an address letter with a number, or a value no viewer can evaluate.
#include "input/ngc/modern_words.h"

#include "input/ngc/ngc_expression.h"
#include "input/word_scanner.h"

namespace {

// Index just past the bracketed expression that opens at line[at]; an unclosed one runs to the end.
int32_t SkipExpression(const char* line, int32_t at) {
    int32_t depth = 0;
    do {
        if (line[at] == '[') ++depth;
        if (line[at] == ']') --depth;
        ++at;
    } while (line[at] != '\0' && depth > 0);
    return at;
}

// Index just past the parameter reference "#..." that starts at line[at]: #12, #<name>, #[..], ##1.
int32_t SkipParameter(const char* line, int32_t at) {
    while (line[at] == '#') ++at;
    if (line[at] == '[') return SkipExpression(line, at);
    if (line[at] == '<') {
        while (line[at] != '\0' && line[at] != '>') ++at;
        return line[at] == '>' ? at + 1 : at;
    }
    while ((line[at] >= '0' && line[at] <= '9') || line[at] == '.') ++at;
    return at;
}

bool StartsUnevaluable(char c) { return c == '[' || c == '#'; }

}  // namespace

char ReadModernWord(const char* line, int32_t* cursor, double* value, int32_t* evaluable) {
    *evaluable = 1;
    *value = 0;
    const char c = line[*cursor];
    if (c == '\0') return 0;
    if (c == '#') {
        // "#1=..." sets a parameter: nothing on the line is a word.
        *evaluable = 0;
        while (line[*cursor] != '\0') ++*cursor;
        return c;
    }
    const char next = line[*cursor + 1];
    if (StartsUnevaluable(next) || c == '@' || c == '^') {
        *evaluable = 0;
        int32_t at = *cursor + 1;
        if (next == '[') at = SkipExpression(line, at);
        else if (next == '#') at = SkipParameter(line, at);
        else at = *cursor;  // polar words: their number is read and dropped below
        if (at != *cursor) {
            *cursor = at;
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        }
    }
    double read = 0;
    const char letter = ReadWord(line, cursor, &read);
    if (*evaluable) *value = read;
    return letter;
}

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A value the evaluator reads: "[", "#", a function's name and its "[", or a sign before one of them.
bool StartsEvaluated(const char* at) {
    if (at[0] == '-' || at[0] == '+') ++at;
    if (at[0] == '[' || at[0] == '#') return true;
    while (IsLetter(*at)) ++at;
    return *at == '[';
}

}  // namespace

char ReadEvaluatedWord(NgcParameters* parameters, const char* line, int32_t* cursor, double* value, int32_t* evaluable,
                       int32_t* error) {
    *error = kNgcOk;
    *evaluable = 1;
    *value = 0;
    const char c = line[*cursor];
    if (c == '#') {
        *error = ReadNgcSetting(parameters, line, cursor);
        return c;
    }
    const bool polar = c == '@' || c == '^';
    if (polar) {
        // Read as words: the reading passes the polar words over only where nothing evaluates them.
        *cursor += 1;
        if (StartsEvaluated(line + *cursor)) {
            *error = ReadNgcValue(parameters, line, cursor, value);
        } else {
            *cursor -= 1;
            const char letter = ReadWord(line, cursor, value);
            (void)letter;
        }
        return c;
    }
    if (c == '\0' || !IsLetter(c) || !StartsEvaluated(line + *cursor + 1)) {
        return ReadModernWord(line, cursor, value, evaluable);
    }
    *cursor += 1;
    *error = ReadNgcValue(parameters, line, cursor, value);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}
