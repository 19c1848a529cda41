// SPDX-License-Identifier: MIT
// The simulation's tools, gathered once when its run's drawing pass begins.
#include "sim/tool_library.h"

#include <cstring>

#include "input/line_reader.h"
#include "input/tool_table.h"
#include "state/modal_codes.h"

namespace {

// The tool comments of the program's lines: "(T1 D=6. ...)", or after ';', or a tool change's
// "T1 M6 (6 mm end mill)".
void ReadProgramComments(const char* programFile, int32_t units, ToolLibrary* library) {
    LineReader reader{};
    if (programFile == nullptr || FileOpenRead(programFile, &reader.file) != 0) return;
    char line[kLineBufferSize];
    while (ReadNextLine(&reader, line) == kLineRead) {
        for (const char* p = line; (p = strpbrk(p, "(;")) != nullptr; ++p) {
            int32_t tool = 0;
            ToolShape shape{};
            if (ReadToolComment(p + 1, &tool, &shape) || ReadToolNote(line, p + 1, units, &tool, &shape))
                AddKnownTool(library, tool, shape);
        }
    }
    FileClose(reader.file);
}

// The table's tools with a diameter, each shaped by its line's comment.
void ReadTableTools(const ToolTable* table, const char* tableFile, double factor, ToolLibrary* library) {
    LineReader reader{};
    if (table == nullptr || tableFile == nullptr || FileOpenRead(tableFile, &reader.file) != 0) return;
    char line[kLineBufferSize];
    int32_t units = kToolUnitsInch;
    while (ReadNextLine(&reader, line) == kLineRead) {
        ToolEntry entry{};
        if (ReadToolLine(line, &entry, &units) != 1 || !(entry.diameter > 0)) continue;
        // The table as the run read it holds the sizes; the line gives the words.
        const ToolEntry* read = FindTool(table, entry.tool);
        if (read == nullptr || !(read->diameter > 0)) continue;
        ToolShape shape{kToolFlat, read->diameter * 0.5 * factor, 0, 0};
        const char* comment = strchr(line, ';');
        NameToolShape(comment ? comment + 1 : "", &shape);
        if (shape.cornerRadius > 0) {
            shape.cornerRadius *= factor;
            if (shape.cornerRadius > shape.radius) shape.cornerRadius = shape.radius;
        }
        AddKnownTool(library, entry.tool, shape);
    }
    FileClose(reader.file);
}

}  // namespace

bool AddKnownTool(ToolLibrary* library, int32_t tool, const ToolShape& shape) {
    for (int32_t i = 0; i < library->count; ++i)
        if (library->tools[i].tool == tool) return true;
    if (library->count >= kMostSimTools) return false;
    library->tools[library->count++] = KnownTool{tool, shape};
    return true;
}

void GatherTools(const ToolTable* table, const char* tableFile, const char* programFile, int32_t units,
                 double defaultDiameter, ToolLibrary* library) {
    library->count = 0;
    library->defaultDiameter = defaultDiameter > 0 ? defaultDiameter
                               : units == kUnitsInch ? kDefaultToolInches
                                                     : kDefaultToolMillimetres;
    ReadTableTools(table, tableFile, ToolUnitFactor(table, units), library);
    ReadProgramComments(programFile, units, library);
}

ToolShape ShapeOfTool(const ToolLibrary& library, int32_t tool, bool* assumed) {
    for (int32_t i = 0; i < library.count; ++i)
        if (library.tools[i].tool == tool) return library.tools[i].shape;
    *assumed = true;
    return ToolShape{kToolFlat, library.defaultDiameter * 0.5, 0, 0};
}
