// SPDX-License-Identifier: MIT
// Reading a tool table file (LinuxCNC's format) into the run's fixed table, and finding a tool in it.
#include "input/tool_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "input/line_reader.h"
#include "input/word_scanner.h"
#include "platform/file.h"
#include "state/modal_codes.h"
#include "state/view_state.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A number as the table writes it: sign, digits, a point. False, and *cursor unmoved, for none.
bool ReadNumber(const char* text, int32_t* cursor, double* value) {
    const int32_t end = NumberRunEnd(text, *cursor);
    if (end == *cursor) return false;
    *value = ParseLongNumberRun(text + *cursor, end - *cursor);
    if (!std::isfinite(*value) || *value == kInvalidNumber) return false;
    *cursor = end;
    return true;
}

// "units: mm", "units = inch", "UNITS MM" in a comment: the table's unit, else 0.
int32_t UnitsOfComment(const char* comment) {
    while (IsBlank(*comment)) ++comment;
    const char* word = "UNITS";
    for (int32_t i = 0; word[i] != '\0'; ++i)
        if (Upper(comment[i]) != word[i]) return 0;
    comment += 5;
    while (IsBlank(*comment) || *comment == ':' || *comment == '=') ++comment;
    char unit[8] = {};
    for (int32_t i = 0; i < 7 && comment[i] != '\0' && !IsBlank(comment[i]); ++i) unit[i] = Upper(comment[i]);
    if (std::strcmp(unit, "MM") == 0 || std::strcmp(unit, "METRIC") == 0) return kToolUnitsMillimetre;
    if (std::strcmp(unit, "INCH") == 0 || std::strcmp(unit, "IN") == 0 || std::strcmp(unit, "IMPERIAL") == 0)
        return kToolUnitsInch;
    return 0;
}

bool WholeNumber(double value, int32_t most, int32_t* whole) {
    if (!(value >= 0 && value <= most) || std::fabs(value - std::round(value)) > 1e-6) return false;
    *whole = static_cast<int32_t>(std::lround(value));
    return true;
}

}  // namespace

int32_t ReadToolLine(const char* line, ToolEntry* entry, int32_t* units) {
    *entry = ToolEntry{};
    bool toolSeen = false, anyWord = false;
    int32_t cursor = 0;
    for (;;) {
        while (IsBlank(line[cursor])) ++cursor;
        const char c = line[cursor];
        if (c == '\0') break;
        if (c == ';') {
            const int32_t stated = UnitsOfComment(line + cursor + 1);
            if (stated != 0 && !anyWord) *units = stated;
            break;
        }
        const char letter = Upper(c);
        ++cursor;
        double value = 0;
        if (!ReadNumber(line, &cursor, &value)) return -1;
        anyWord = true;
        switch (letter) {
        case 'T': if (!WholeNumber(value, 99999, &entry->tool)) return -1; toolSeen = true; break;
        case 'P': if (!WholeNumber(value, 99999, &entry->pocket)) return -1; break;
        case 'Q': if (!WholeNumber(value, 9, &entry->orientation)) return -1; break;
        case 'X': entry->offset[0] = value; break;
        case 'Y': entry->offset[1] = value; break;
        case 'Z': entry->offset[2] = value; break;
        case 'D': entry->diameter = value; break;
        case 'I': entry->frontAngle = value; break;
        case 'J': entry->backAngle = value; break;
        case 'A': case 'B': case 'C': case 'U': case 'V': case 'W': break;  // offsets of axes not drawn
        default: return -1;
        }
    }
    if (!anyWord) return 0;
    return toolSeen ? 1 : -1;
}

int32_t ReadToolTable(const char* path, ToolTable* table) {
    table->count = 0;
    table->units = kToolUnitsInch;
    table->passedOver = 0;
    table->errorLine = 0;
    table->error[0] = '\0';
    LineReader reader{};
    const int32_t opened = FileOpenRead(path, &reader.file);
    if (opened != 0) {
        snprintf(table->error, sizeof table->error, "%s", FileErrorText(opened));
        return opened;
    }
    char line[kLineBufferSize];
    int32_t result;
    while ((result = ReadNextLine(&reader, line)) == kLineRead) {
        ToolEntry entry;
        const int32_t kind = ReadToolLine(line, &entry, &table->units);
        if (kind < 0 && table->errorLine == 0) {
            table->errorLine = reader.lineNumber;
            snprintf(table->error, sizeof table->error, "line %d: not a tool", reader.lineNumber);
        }
        if (kind <= 0) continue;
        if (table->count >= kMostTools) {
            table->passedOver += 1;
            continue;
        }
        table->tools[table->count++] = entry;
    }
    FileClose(reader.file);
    if (result < 0) {
        table->count = 0;
        snprintf(table->error, sizeof table->error, "%s", FileErrorText(reader.errorCode));
        return reader.errorCode != 0 ? reader.errorCode : 5;
    }
    return 0;
}

const ToolEntry* FindTool(const ToolTable* table, int32_t tool) {
    if (table == nullptr) return nullptr;
    // The last line of a tool wins, as a table edited by hand means it.
    for (int32_t i = table->count - 1; i >= 0; --i)
        if (table->tools[i].tool == tool) return &table->tools[i];
    return nullptr;
}

double ToolUnitFactor(const ToolTable* table, int32_t units) {
    const bool tableInch = table == nullptr || table->units != kToolUnitsMillimetre;
    const bool wantInch = units == kUnitsInch;
    if (tableInch == wantInch) return 1.0;
    return tableInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}
