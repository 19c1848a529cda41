// SPDX-License-Identifier: MIT
// One cleaned line of the modern reading as a block of RS-274/NGC code, on three axes and the
// rotary axes A, B, C.
#pragma once
#include <cstdint>

#include "state/modal_codes.h"
#include "input/ngc/ngc_parameters.h"
#include "input/ngc/splines.h"
#include "input/ngc/thread_cycle.h"
#include "render/view_transform.h"
#include "state/lathe_profile.h"
#include "state/view_state.h"

// How a canned cycle's tool leaves each hole's bottom.
constexpr int32_t kNoCycle = 0;        // the move is no canned cycle
constexpr int32_t kCycleRapidOut = 1;  // a rapid to the clear level: G73, G81..G83, G86..G88
constexpr int32_t kCycleFeedToR = 2;   // a feed to R, then a rapid to the clear level: G85
constexpr int32_t kCycleFeedOut = 3;   // a feed to the clear level: G74, G84 (tapping), G89
constexpr int32_t kCycleHomeReturn = 4;  // not a cycle: G28 or G30's rapids by way of `firstHole` (HomeReturn)
constexpr int32_t kCycleThread = 5;    // G76's threading passes (`thread`), then a rapid to `end`
constexpr int32_t kCycleSpline = 6;    // G5, G5.1: a curve (`spline`) walked as straight feeds, like a cycle
constexpr int32_t kCycleRigidTap = 7;   // G33.1: a feed to `firstHole` and back to `end`, the start, as a tap goes

// What one block does to the tool. Coordinates are X, Y, Z in the unit of the program's first move.
struct ModernMove {
    MotionKind kind;  // kEmptyLine: nothing moves; kRapid, kLinear, kClockwiseArc, kCounterClockwiseArc
    Point3 start;
    Point3 end;
    Point3 centre;    // of an arc, absolute; its plane's normal coordinate is the start's
    int32_t plane;    // an arc's plane: kPlaneXY, kPlaneZX, kPlaneYZ; its sense of clockwise is the plane's
    int32_t turns;    // an arc's whole turns beyond the first (P2 and more), at most kMostExtraTurns
    double extrusion; // how far the block moves the E axis (printers): > 0 extrudes, < 0 retracts
    // A canned cycle's holes before the last (L2 and more): from the first, each one on from the one
    // before (NextHoleOf). `step` is a straight row's step, zero when the repeats drill the same hole
    // again (G90); with polar words in G91 each repeat adds `polarStep` (distance, degrees) instead.
    int32_t repeats;
    Point3 step;
    // A canned cycle (kind kRapid): its straight moves come from BeginCycleWalk and NextCyclePiece;
    // `end` is the last hole at the clear level. Levels are along the plane's normal, `drillAxis`.
    int32_t cycleOut;     // kNoCycle, or a kCycle... code
    int32_t drillAxis;    // 0 X (G19), 1 Y (G18), 2 Z (G17)
    Point3 firstHole;     // where the first hole is drilled, at the start's level
    double rLevel;        // R: each hole is reached at the feed from here
    double bottom;        // the hole's bottom
    double clearLevel;    // what the tool leaves each hole for: R (G99), or the initial level (G98)
    int32_t peck;         // 0, or the peck cycle: 730 G73 (breaks the chip), 830 G83 (clears it at R)
    double peckDepth;     // Q: how far each peck goes on from the one before
    double peckClearance; // G83's rapid back down stops this short of the last peck's depth;
                          // G73's retract after each peck goes up as far
    bool polarRepeats;
    double polarStep[2];
    Point3 polarCentre;   // the program's XY origin, about which polar repeats go round
    // The rotary axes A, B, C where the block begins and ends, degrees (the modal state holds
    // them exactly; these draw and time the move).
    float rotaryStart[3];
    float rotaryEnd[3];
    ThreadPasses thread;  // G76's (kCycleThread)
    // A feed that follows the spindle (G33, G33.1, G76's cuts): its advance per revolution in the unit
    // of the first move, so it takes length / (pitch * S); 0 for a feed at the F in force.
    double pitch;
    SplineControls spline;  // G5's and G5.1's (kCycleSpline)
};


constexpr int32_t kMostExtraTurns = 15;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
// Holes one block's L may drill: a larger L drills these, counted as passed over, so no pass hangs on it.
constexpr int32_t kMostCycleHoles = 4096;


// Everything of one block, before any of it acts: a function of the line alone, so it can be
// read ahead of the passes. Codes are kNoCode (-1) when the block names none.
struct ModernBlockWords {
    // Values; each is read only where its flag below says the block names it.
    double axis[3];
    double centre[3];      // I, J, K
    double radius;
    double polarDistance;  // @: the distance from the XY origin
    double polarAngle;     // ^: the angle in degrees, anticlockwise from +X
    double turns;          // P
    double repeats;        // L
    double feed;
    double speed;
    double extruder;
    double q;              // Q: a lathe cycle's profile subroutine
    double d;              // D: a lathe cycle's stock to leave
    double rotary[3];      // A, B, C: degrees
    double h;              // H: G76's spring passes, or the tool whose length offset G43 takes
    // Codes:
    int16_t motion;        // kNoCode or a kMotion... code named in the block
    int16_t plane;         // kNoCode or a kPlane... code
    int16_t units;         // kNoCode or kUnitsInch, kUnitsMillimetre
    int16_t distance;      // kNoCode or a kDistance... code
    int16_t arcCentre;     // kNoCode or a kArcCentre... code
    int16_t diameter;      // kNoCode or kRadiusMode, kDiameterMode
    int16_t error;         // with parameters: the evaluator's result code, kNgcOk (0) when none
    int16_t probe;         // 0, or the G38.x probe move named: 382 .. 385
    int32_t tool;
    // Words that move nothing but time the moves, name the tool or feed a printer's filament:
    int16_t feedMode;      // kNoCode or a kFeed... code (G93, G94, G95)
    int16_t extrusion;     // kNoCode or a kExtrusion... code (M82, M83)
    int16_t retract;       // kNoCode or kRetractToR (G99), kRetractToInitial (G98)
    int16_t cycle;         // kNoCode or the canned cycle named, in tenths (G81 is 810); a lathe cycle
                           // (G70 .. G72.2, IsLatheCycle) is a rapid to its start, its profile to follow
    int16_t offsetCode;    // kNoCode or G10, G52, G92 .. G92.3 in tenths (100, 520, 920 .. 923)
    int16_t coordinateSystem;  // kNoCode or 1 .. 9: G54 .. G59.3 named in the block
    int16_t modalStateCode;    // 0, or M70 .. M73 in tenths (700 save, 710 forget, 720 restore, 730 save to restore)
    int16_t callLevel;         // set by the reader: the call level the block runs at (0 the main program)
    int16_t returnedFrom;      // set by the reader: 0, or the call level left just before this block
    int16_t homeCode;          // kNoCode or G28, G28.1, G30, G30.1 in tenths (280, 281, 300, 301)
    int16_t firmwareCode;      // with firmwareMCode: the M code's number (M204 is 204), 0 beyond int16
    // Flags, together so that the record stays small: the read-ahead ring holds thousands.
    bool nonMoving;        // G10, G52, G92 or a vendor code: axis words are its parameters
    bool machineCoordinates;   // G53: the block's G0 or G1 goes to machine coordinates
    bool rigidTap;         // G33.1: the feed goes to its point and back
    bool synchronised;     // G33 or G33.1: the feed follows the spindle, K its advance per revolution
    bool dwell;            // G4: axis words are its parameters unless the block has a motion word too
    bool parameterMCode;   // an M code whose axis words are its settings (IsParameterMCode: M92 X80)
    bool unknownCode;      // a G code RS-274/NGC does not define: it is passed over with its axis words
                           // (unless the block names a motion), the block's other words apply
    bool programEnd;       // M2 or M30: the program ends after this block
    bool unevaluable;
    bool controlLine;      // an O-word line: passed over whole
    bool passedOverCode;   // a lathe cycle without its profile: the block is passed over whole
    bool axisSeen[3];
    uint8_t rotarySeen;    // A, B, C named: bits 1, 2, 4
    bool centreSeen;       // I, J or K
    bool radiusSeen;
    bool polarDistanceSeen;  // @, with parameters only
    bool polarAngleSeen;     // ^
    bool pSeen;
    bool lSeen;            // L: a canned cycle's repeats (G10's L is its kind of data)
    bool toolChange;       // M6
    bool firmwareMCode;    // M100 and up (printer firmware): its S is no spindle speed
    bool feedSeen;         // F
    bool speedSeen;        // S (in a G4 block, the dwell's seconds; with M100 and up, firmware's)
    bool toolSeen;         // T
    bool extruderSeen;     // E
    bool qSeen;
    bool dSeen;
    bool hSeen;
    bool programStop;      // M0, M1, M2, M30, M60: compensation gives the moves it holds
    bool toolWords;        // a cutter or tool length code, a T word, a program stop or M6: ApplyToolWords looks
    int8_t cutterCode;     // 0, or G40 .. G42.1 as kCutterCodeOff .. (input/ngc/cutter_compensation.h)
    int8_t toolLengthCode; // 0, or G43 .. G49 as kLengthFromTool ..
    int8_t spindleCode;    // 0, or G96 as 1 + kSpindleSurface, G97 as 1 + kSpindleRevolutions
};

// G70 .. G72.2, in tenths.
inline bool IsLatheCycle(int32_t code) { return code == 700 || (code >= 710 && code <= 712) || (code >= 720 && code <= 722); }

// Reads the words of one cleaned, non-empty line. With the program's parameters (else null), values
// that are expressions or parameters are evaluated and the line's parameter settings made after them.
void ReadModernBlockWords(const char* line, ModernBlockWords* words, NgcParameters* parameters);

// InterpretModernBlock of a line already read into words; nullptr for an empty line.
void InterpretModernWords(ModalState* modal, LatheProfile* lathe, int32_t* passedOver, const ModernBlockWords* words,
                          ModernMove* move);

// Interprets one cleaned line with the modern modal state in *modal, its only state, updates it and
// the position axisX, axisY, axisZ, and says in *move what the block does. A lathe cycle's block begins
// its profile in *lathe (BeginLatheProfile). A block passed over, whole or in part (words that cannot
// be evaluated, a control line, a move it cannot make), adds 1 to *passedOver; null counts nothing.
void InterpretModernBlock(ModalState* modal, LatheProfile* lathe, int32_t* passedOver, const char* line, ModernMove* move);
