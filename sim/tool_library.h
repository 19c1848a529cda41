// SPDX-License-Identifier: MIT
// The tools a cut simulation knows: from the run's tool table (its diameters, and the shape its
// comments name) and from the tool comments CAM posts write in the program (or a tool change's
// comment that gives a size); any other tool is
// assumed, of the default diameter, flat.
#pragma once
#include <cstdint>

#include "sim/tool_shapes.h"
#include "state/tool_table.h"

constexpr int32_t kMostSimTools = 256;   // tools described; more are assumed
constexpr double kDefaultToolMillimetres = 3.0;
constexpr double kDefaultToolInches = 0.125;

struct KnownTool {
    int32_t tool;
    ToolShape shape;
};

struct ToolLibrary {
    int32_t count;
    double defaultDiameter;  // in the program's unit
    KnownTool tools[kMostSimTools];
};

// Fills *library: the table's tools whose diameter is given (their sizes by the table's unit in
// `units`, the program's; the table file `tableFile` is read again for its comments' words), then the
// tools the program's comments describe (`programFile`; one read over its lines). A table's entry
// wins over a comment. `defaultDiameter` 0 takes 3 mm, or 0.125 in when `units` is inches.
void GatherTools(const ToolTable* table, const char* tableFile, const char* programFile, int32_t units,
                 double defaultDiameter, ToolLibrary* library);

// Notes one tool; a tool already known is kept. False when the library is full.
bool AddKnownTool(ToolLibrary* library, int32_t tool, const ToolShape& shape);

// The shape of `tool`: its known one, else the default diameter flat (*assumed set to true).
ToolShape ShapeOfTool(const ToolLibrary& library, int32_t tool, bool* assumed);
