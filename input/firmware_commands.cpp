// SPDX-License-Identifier: MIT
// Firmware commands by name: the one whose limits time a print, the rest read as comments.
#include "input/firmware_commands.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kPlainCommands[] = {"PAUSE", "RESUME", "STATUS", "RESTART", "ACCEPT", "ABORT", "TESTZ"};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool NameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The name at the line's start, upper case, into `name`; its length, 0 when it is too long.
int32_t ReadName(const char* line, char* name, int32_t size) {
    int32_t length = 0;
    while (NameCharacter(Upper(line[length]))) {
        if (length + 1 == size) return 0;
        name[length] = Upper(line[length]);
        ++length;
    }
    name[length] = '\0';
    return length;
}

bool IsCommandName(const char* name, char after) {
    if (after != '\0' && after != ' ' && after != '\t' && after != '\r' && after != ';') return false;
    if (strchr(name, '_')) return true;
    for (const char* plain : kPlainCommands)
        if (strcmp(name, plain) == 0) return true;
    return false;
}

// The value of parameter `key` ("ACCEL") in the command's text, as a number's characters, or "" when
// it has none or one that is not a plain decimal number that fits.
void ParameterText(const char* text, const char* key, char* value, int32_t size) {
    value[0] = '\0';
    const size_t length = strlen(key);
    for (const char* s = text; *s; ++s) {
        // The key whole: ACCEL is not the start of ACCEL_TO_DECEL, nor the end of MAX_ACCEL.
        if (s != text && s[-1] != ' ' && s[-1] != '\t') continue;
        size_t i = 0;
        while (i < length && Upper(s[i]) == key[i]) ++i;
        if (i != length || s[i] != '=') continue;
        const char* v = s + i + 1;
        int32_t n = 0;
        while (n + 1 < size && ((v[n] >= '0' && v[n] <= '9') || v[n] == '.' || v[n] == '-' || v[n] == '+')) {
            value[n] = v[n];
            ++n;
        }
        // A number whole, or none: "1e400" or 30 digits would read as another value.
        const char end = v[n];
        value[end == '\0' || end == ' ' || end == '\t' || end == '\r' || end == ';' ? n : 0] = '\0';
        return;
    }
}

// "SET_VELOCITY_LIMIT VELOCITY=300 ACCEL=3000" as "M20204 Q300 S3000": never longer than the line.
void WriteVelocityLimit(char* line) {
    struct Word { const char* key; char letter; };
    constexpr Word kWords[] = {{"ACCEL", 'S'}, {"VELOCITY", 'Q'}, {"ACCEL_TO_DECEL", 'D'}, {"SQUARE_CORNER_VELOCITY", 'H'}};
    char out[128];
    int32_t length = snprintf(out, sizeof out, "M%d", static_cast<int>(kVelocityLimitCode));
    for (const Word& word : kWords) {
        char value[24];
        ParameterText(line, word.key, value, sizeof value);
        if (value[0] != '\0') length += snprintf(out + length, sizeof out - length, " %c%s", word.letter, value);
    }
    strcpy(line, out);
}

}  // namespace

bool TakeFirmwareCommand(char* line) {
    char name[40];
    const int32_t length = ReadName(line, name, sizeof name);
    if (length < 2 || !IsCommandName(name, line[length])) return false;
    if (strcmp(name, "SET_VELOCITY_LIMIT") == 0) WriteVelocityLimit(line);
    else line[0] = '\0';
    return true;
}
