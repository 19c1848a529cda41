// SPDX-License-Identifier: MIT
// One Fanuc or Haas NC block made into the RS-274/NGC blocks the NGC machine runs: macro values
// put in, and the words whose meaning differs translated (G28 through its intermediate point, G53
// one-shot, G04 and cycle dwells in ms, cycle repeats K, codes a viewer need not follow dropped).
#pragma once
#include <cstdint>

#include "input/fanuc/fanuc_lathe_cycles.h"
#include "input/fanuc/macro_variables.h"
#include "input/fanuc/mill_codes.h"
#include "state/view_state.h"

constexpr int32_t kFanucMostBlocks = 8;  // NGC blocks one Fanuc block may make (a lathe cycle's pass, the end of its profile)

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
    int32_t plain;           // the block goes to the NGC machine as written: nothing put in `blocks`
    bool pSeen;
    bool lSeen;
    double p;
    double l;
    MacroValue arguments[kMacroLocalCount];  // G65, G66: #1 .. #33 from the argument letters
    FanucProfileCall profile;                // a lathe cycle of sequence numbers: from -1 none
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
    // G16: X and Y are a radius and an angle (degrees) about the program's XY origin, until G15.
    int32_t polar;
    double polarRadius;
    double polarAngle;
    // A lathe's program (FanucLatheFile): X a diameter in ZX (G18 G7 before its first block), U and
    // W steps in X and Z, G98/G99 the feed per minute or per revolution, T0101 tool 1, G50 X Z as
    // G92 and G50 S a speed clamp; the turning cycles G70-G76, G90, G92 and G94 (fanuc_lathe_cycles.*).
    int32_t lathe;
    int32_t latheBegun;
    FanucLatheModes turning;
    int32_t surfaceSpeed;   // G96 in force (G97 ends it)
    double speedClamp;      // G50 S: the highest spindle speed under G96, given to the NGC machine as G96 D
    FanucScaling scaling;     // G51, G51.1: while on, every block's words are placed anew
    FanucWorkOffsets offsets; // G54.1 P, G154 P, G10 L20, G10 L2 P0, G52
    // The old decimal-point rule: a distance word without a decimal point is in least increments,
    // 0.001 mm, or 0.0001 in under G20.
    int32_t decimalPointOld;
    int32_t inch;             // G20
    char cycleKept[kFanucKeptCycleSize];  // a K0 cycle block's data, for the next block that drills
};

// Whether a block of the usual kind may go to the NGC machine as it is written, in these modes.
inline bool FanucModesPlain(const FanucModes& modes) {
    return !modes.rotating && !modes.polar && !modes.lathe && !modes.scaling.on && !modes.decimalPointOld;
}

// What a line's bytes hold, marked as it is cleaned (CleanFanucLine).
constexpr uint32_t kFanucMarkValue = 1;  // "#" or "[": the line reads values
constexpr uint32_t kFanucMarkSix = 2;    // a "G6", which may begin G68 or G69
constexpr uint32_t kFanucMarkOther = 4;  // a byte no plain block has (K L P E O , / : % = # [ and the rest)
constexpr uint32_t kFanucMarkCode = 8;   // G or M
constexpr uint32_t kFanucMarkAxis = 16;  // X, Y or Z
constexpr uint32_t kFanucMarkStep = 32;  // U or W: on a lathe, a step from where the tool stands
constexpr uint32_t kFanucMarkLower = 64; // a lower-case letter of the plain ones, put in upper case
constexpr uint32_t kFanucMarkFive = 128; // a "G5", which may begin G51 (its centre where the tool stands)

constexpr int32_t kFanucMarkedCodes = 8;

// A line's marks, and where its G and M words are in the cleaned line.
struct FanucLineMarks {
    uint32_t marks;
    int32_t codeCount;        // more than kFanucMarkedCodes: kFanucMarkOther is set
    int16_t codeAt[kFanucMarkedCodes];
    const char* line;
};

// A raw line cleaned as the modern reading cleans it (CleanModernLine), put in upper case and
// marked, in one pass over its bytes: a ModernLineCleaner's function, `marks` a FanucLineMarks.
// A line cleaned already is only marked. Returns the cleaned length.
int32_t CleanFanucLine(char* line, void* marks);

// Whether the block `text` (of the line `marks` are of) is the usual one, which goes to the NGC
// machine as it is written: plain numbers after the letters the NGC machine reads as Fanuc does,
// codes that mean the same to both, no call, return or end. Its modes are noted in *modes then.
bool PlainFanucBlock(FanucModes* modes, const char* text, const FanucLineMarks& marks);

// Reads the cleaned, upper-case block `text` (no sequence number), with the variables for its
// values (and their machine state, which G68 needs), into up to kFanucMostBlocks NGC lines (`blocks`, each kLineBufferSize bytes) and *count
// of them (a plain block, actions->plain, is its own text and fills no line there), and the
// flow's part into *actions. Returns 0, or a macro error code.
// `marks` are its line's (CleanFanucLine).
int32_t TranslateFanucBlock(FanucModes* modes, const MacroVariables* variables, const char* text, const FanucLineMarks& marks,
                            char (*blocks)[kLineBufferSize], int32_t* count, FanucBlockActions* actions);

// Writes a value as a number the NGC word reader reads back to the same double (no exponent).
// Returns the characters written (at most 40, NUL not counted).
int32_t FormatMacroNumber(double value, char* out);
