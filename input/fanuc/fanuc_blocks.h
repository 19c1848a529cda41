// SPDX-License-Identifier: MIT
// One Fanuc or Haas NC block made into the RS-274/NGC blocks the NGC machine runs: macro values
// put in, and the words whose meaning differs translated (G28 through its intermediate point, G53
// one-shot, G04 and cycle dwells in ms, cycle repeats K, codes a viewer need not follow dropped).
#pragma once
#include <cstdint>

#include "input/fanuc/macro_variables.h"
#include "state/view_state.h"

constexpr int32_t kFanucMostBlocks = 4;  // NGC blocks one Fanuc block may make

// What the block asks of the program's flow, which acts on it after the block's moves.
constexpr int32_t kFanucNoCall = 0;
constexpr int32_t kFanucCallSubprogram = 1;  // M98 P L
constexpr int32_t kFanucCallLocal = 2;       // M97 P L (Haas): the subprogram at sequence P
constexpr int32_t kFanucCallMacro = 3;       // G65 P L with arguments
constexpr int32_t kFanucModalCallOn = 4;     // G66 P L with arguments: a call after each move
constexpr int32_t kFanucModalCallOff = 5;    // G67

struct FanucBlockActions {
    int32_t call;            // kFanucNoCall or a kFanucCall... code
    int32_t returns;         // M99
    int32_t ends;            // M30 or M02: the main program's end
    int32_t moves;           // the block has axis words (a G66 call follows it)
    bool pSeen;
    bool lSeen;
    double p;
    double l;
    MacroValue arguments[kMacroLocalCount];  // G65, G66: #1 .. #33 from the argument letters
};

// The modes the translation needs, kept from block to block.
struct FanucModes {
    int32_t motion;         // the group 1 code in force: 0 .. 3, or a cycle's (73, 74, 76, 81 .. 89)
    int32_t incremental;    // G91
    // G68: the plane turned about a centre, made a turn of the system in force (G10 L2 P0 R); G69
    // gives the system back its offset and turn as they were.
    int32_t rotating;
    double keptOffset[2];
    double keptRotation;
};

// Reads the cleaned, upper-case block `text` (no sequence number), with the variables for its
// values (and their machine state, which G68 needs), into up to kFanucMostBlocks NGC lines (`blocks`, each kLineBufferSize bytes) and *count
// of them, and the flow's part into *actions. Returns 0, or a macro error code.
int32_t TranslateFanucBlock(FanucModes* modes, const MacroVariables* variables, const char* text,
                            char (*blocks)[kLineBufferSize], int32_t* count, FanucBlockActions* actions);

// Writes a value as a number the NGC word reader reads back to the same double (no exponent).
// Returns the characters written (at most 40, NUL not counted).
int32_t FormatMacroNumber(double value, char* out);
