// SPDX-License-Identifier: MIT
// The parameters of an RS-274/NGC program (modern reading): numbered, named, and a call's #1..#30.
#pragma once
#include <cstdint>

constexpr int32_t kNgcNumberedParameters = 5603;   // the table's #0 .. #5602
constexpr int32_t kNgcNamedParameters = 1024;      // names held at once, local and global
constexpr int32_t kNgcNameSize = 64;               // a name's longest length + 1
constexpr int32_t kNgcSubroutineArguments = 30;    // #1 .. #30
constexpr int32_t kNgcMostCallDepth = 10;          // nested calls: the documented most is 10
constexpr int32_t kNgcMostLineSettings = 64;       // parameter settings on one line

// The numbers a program may read or set: #0 is not a parameter, #5601 (the tool changer's fault
// code) the highest documented one. The table's other slots are never reached.
constexpr int32_t kNgcFirstParameter = 1;
constexpr int32_t kNgcLastParameter = 5601;

// Persistent parameters with a documented value other than 0 when a program starts.
constexpr int32_t kNgcCoordinateSystemParameter = 5220;  // 1 .. 9: G54 .. G59.3
constexpr int32_t kNgcDebugOutputParameter = 5599;       // 1: (DEBUG,...) texts are shown

struct NgcNamedParameter {
    char name[kNgcNameSize];  // lower case, NUL-terminated, never empty
    double value;
    int32_t level;            // -1 a global (name begins with '_'), else the call level that made it
};

struct NgcSetting {
    int32_t number;           // >= 0 a numbered one, else named
    int32_t level;            // a named one's: -1 global, else the level it was read at
    char name[kNgcNameSize];  // a named one's, lower case
    double value;
};

// What the predefined parameters read (#<_x>, #<_metric>, #5420 ...): the state of the machine as
// the reader follows the program's blocks.
struct NgcMachine {
    double position[3];      // X Y Z in the program's units of the moment
    double rotary[3];        // A B C in degrees
    int32_t metric;          // 1 G21, 0 G20
    int32_t incremental;     // 1 G91
    int32_t plane;           // 170, 180 or 190
    int32_t motion;          // the G code of the motion in force, in tenths (0, 10, 20, 30, 800 ...)
    int32_t inverseTime;     // 1 G93
    int32_t perRevolution;   // 1 G95
    int32_t diameterMode;    // 1 G7
    int32_t ijkAbsolute;     // 1 G90.1
    double feed;
    double rpm;
    int32_t tool;            // in the spindle; 0 none
    int32_t selectedTool;    // -1 none
    int32_t coordinateSystem; // in tenths: 540 G54 .. 590 G59, 591 .. 593 G59.1 .. G59.3
    double value;            // the last subroutine's return value
    int32_t valueReturned;   // 1 when the last return gave one
    int32_t lineNumber;      // the line being read
};

struct NgcParameters {
    NgcMachine machine;
    double numbered[kNgcNumberedParameters];
    NgcNamedParameter named[kNgcNamedParameters];
    int32_t namedCount;
    int32_t level;                 // 0 in the main program, +1 in each call
    double savedArguments[kNgcMostCallDepth][kNgcSubroutineArguments];  // the caller's #1..#30
    NgcSetting settings[kNgcMostLineSettings];   // the current line's, made after its reads
    int32_t settingCount;
};

// The parameters as a program starts: the documented defaults of the persistent ones (#5220 = 1,
// the coordinate system; #5599 = 1), zero elsewhere, no names, level 0, no settings queued.
void ResetNgcParameters(NgcParameters* parameters);

// A call: saves #1..#30, sets the first of them to the arguments (the rest keep their values), level + 1. A count beyond 30
// takes the first 30. Returns 0 or kNgcCallsTooDeep (nothing changed then).
int32_t EnterNgcCall(NgcParameters* parameters, const double* arguments, int32_t count);

// The return: #1..#30 restored, the named locals of the level dropped, level - 1. Does nothing
// in the main program.
void LeaveNgcCall(NgcParameters* parameters);

// The value of a predefined read-only parameter ("_x", "_metric", "_value" ..., lower case, without
// "#<" and ">"); false for a name that is none of them.
bool ReadNgcPredefined(const NgcParameters* parameters, const char* name, double* value);

// The index in named of the parameter a reference "#<name>" at the current level sees (name in
// lower case): a global when name begins with '_', else a local of the level; -1 when none.
int32_t FindNgcNamedParameter(const NgcParameters* parameters, const char* name);

// Sets the named parameter name (lower case) of level (-1 for a global, a name beginning with '_';
// else the call level it belongs to) at once, making it when it does not exist yet. Returns 0 or
// kNgcNamesFull.
int32_t SetNgcNamedParameter(NgcParameters* parameters, const char* name, int32_t level, double value);
