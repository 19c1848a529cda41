// SPDX-License-Identifier: MIT
// A tool table as the run reads it once from a file (LinuxCNC's format): each tool's offsets,
// diameter and lathe orientation, in the table's unit.
#pragma once
#include <cstdint>

// Tools a table may hold: the lines past these are passed over and counted.
constexpr int32_t kMostTools = 1000;

struct ToolEntry {
    int32_t tool;        // T: the tool's number, 0 and up
    int32_t pocket;      // P
    int32_t orientation; // Q: a lathe tool's orientation 1 .. 9; 0 a mill's
    double offset[3];    // X Y Z: the tool's length offsets
    double diameter;     // D
    double frontAngle;   // I, J: a lathe tool's angles, degrees
    double backAngle;
};

constexpr int32_t kToolUnitsInch = 2;        // as rs274 reads a table: LinuxCNC's machine unit unless set
constexpr int32_t kToolUnitsMillimetre = 1;  // a table whose comment line says "units: mm"

struct ToolTable {
    int32_t count;         // tools read
    int32_t units;         // kToolUnitsInch or kToolUnitsMillimetre
    int32_t passedOver;    // lines beyond kMostTools tools
    int32_t errorLine;     // the first line that is no tool, 0 if none
    char error[96];        // "line N: reason", or the file's open error; empty if none
    ToolEntry tools[kMostTools];
};
