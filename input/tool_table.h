// SPDX-License-Identifier: MIT
// Reading a tool table file (LinuxCNC's format) into the run's fixed table, and finding a tool in it.
#pragma once
#include <cstdint>

#include "state/tool_table.h"

// Reads the file `path` into *table, once per run. Each line is words `T1 P1 D6 Z0 X0 I0 J0 Q0`
// with a comment after ";"; blank and comment lines are none. A line that is no tool is passed
// over, the first one named in table->error (as LinuxCNC skips it); tools past kMostTools are
// counted in table->passedOver. Returns 0, or the errno of a file that cannot be opened or read
// (table->error says so; the table then holds no tool).
int32_t ReadToolTable(const char* path, ToolTable* table);

// Reads one line of a table into *entry: 1 a tool, 0 no tool (blank or comment), -1 not a tool line.
// A comment line that says "units: mm" (or "inch") sets *units.
int32_t ReadToolLine(const char* line, ToolEntry* entry, int32_t* units);

// The entry of tool `tool`, or null when the table has none (or there is no table).
const ToolEntry* FindTool(const ToolTable* table, int32_t tool);

// The factor from the table's unit to `units` (kUnitsInch, kUnitsMillimetre or kUnitsUnset, read as mm).
double ToolUnitFactor(const ToolTable* table, int32_t units);
