// SPDX-License-Identifier: MIT
// The figures of a program that the measuring pass gathers: bounds, lengths, time, tools, feeds and
// speeds, counts and the Z levels of its feed moves; in constant memory, kept with the extents.
#pragma once
#include <cstdint>

#include "state/print_plan.h"

constexpr int32_t kMostFigureTools = 32;     // tools listed; more are counted, not named
constexpr int32_t kMostLayerLevels = 4096;   // distinct Z levels kept; beyond them, equal bands
constexpr int32_t kLayerBands = 100;         // bands of the feed moves' Z range when the levels overflow
constexpr double kLevelTolerance = 1e-6;     // program units: Z values this close are one level

// Axis bits of ProgramFigures::axesSeen.
constexpr int32_t kAxisBitX = 1;
constexpr int32_t kAxisBitY = 2;
constexpr int32_t kAxisBitZ = 4;
// Rotary axis bits of ProgramFigures::rotarySeen.
constexpr int32_t kAxisBitA = 1;
constexpr int32_t kAxisBitB = 2;
constexpr int32_t kAxisBitC = 4;

// A small set of tool numbers, sorted, and how often the tool changed.
struct ToolSet {
    int32_t count;
    int32_t more;     // tools beyond the kMostFigureTools listed
    int32_t changes;
    int32_t current;  // the tool last changed to; -1 none
    int32_t tools[kMostFigureTools];
};

struct ProgramFigures {
    int32_t known;      // 1 once a measuring pass has gathered them
    int32_t modern;     // 1 for the modern reading: feeds, speeds, tools, time and Z are seen
    int32_t axesSeen;   // kAxisBit...: the axes whose bounds the reading sees (classic: the viewed pair)
    // Bounds of the measured moves, like the extents: from the program's zero, where the path starts.
    // In the unit of the first move (modern); the fit's part of the program in a file with "%" sections.
    double minAxis[3];  // X, Y, Z
    double maxAxis[3];
    // The rest counts every block drawn. Lengths in the unit of the first move (classic: in the viewed plane).
    double rapidLength;
    double feedLength;   // feeds and arcs, arcs and helices by their true length
    double feedSeconds;  // feed moves at their rate (G94, G93, G95)
    double dwellSeconds; // G4
    int64_t untimedMoves; // feed moves whose rate is not known (no F, or G95 without S)
    ToolSet changedTools; // T with M6
    ToolSet namedTools;   // T words alone: the tool changes of programs without M6 (lathes, printers)
    int32_t toolChangeSeen;  // an M6 was read: changedTools counts, else namedTools
    int32_t feedSeen;
    double feedMin;       // units per minute of the feed moves timed under G94, in the unit of the first move
    double feedMax;
    int32_t speedSeen;
    double speedMin;      // S words, revolutions per minute
    double speedMax;
    int32_t extruding;    // a move fed filament (E rose): a printer's program
    // The bounds of the moves that fed filament, X Y Z, once extruding is 1: a print's part without
    // its travel (the way from the bed's corner after homing, for one).
    double extrusionMin[3];
    double extrusionMax[3];
    int32_t diameterSeen; // a move ran in diameter mode (G7): a lathe's program
    int32_t planeZXSeen;  // a move ran with the XZ plane (G18) in force
    double extrudeFeedMin; // the feed range of the moves that fed filament, as feedMin and feedMax
    double extrudeFeedMax;
    int64_t lines;
    int64_t moves;
    int64_t arcs;
    // The Z levels at which feed moves run level, sorted; levelsOverflow once more than the table holds.
    int32_t levelCount;
    int32_t levelsOverflow;
    int32_t feedZSeen;
    double feedZMin;      // Z range of all feed moves, for the bands and the depth colours
    double feedZMax;
    double levelLastZ;    // the Z of the level move last looked up, NaN at first: moves at one Z look once
    // The rotary axes A, B, C (modern) that moves name (kAxisBit...), the first of them, and their
    // ranges in degrees, from the program's zero like the bounds.
    int32_t rotarySeen;
    int32_t rotaryFirst;
    double rotaryMin[3];
    double rotaryMax[3];
    // The bounds, X Y Z, of the path wrapped about the first rotary axis (run/rotary_wrap.h): the
    // oblique view fits them when the program turns that axis alone.
    double wrappedMin[3];
    double wrappedMax[3];
    double levels[kMostLayerLevels];
    PrintPlan print;      // a print's moves as its firmware plans them, once print.active
};
