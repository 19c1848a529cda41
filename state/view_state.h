// SPDX-License-Identifier: MIT
// The state of a viewing run's passes: one record for each run, reset by BeginRun. What the whole run
// gathers (the figures, a lathe profile) is the run record's (run/run_record.h), and lines are read
// through a line reader of their own (input/line_reader.h).
#pragma once
#include <cstdint>

#include "platform/file.h"
#include "render/path_segments.h"
#include "state/layout.h"
#include "state/machine_clock.h"
#include "state/cutter_state.h"
#include "state/modal_codes.h"
#include "state/read_counters.h"
#include "state/tool_table.h"
#include "state/view_request.h"

constexpr int kLineBufferSize = 1000;
constexpr int kLongestLine = 998;

// The two passes over the file.
constexpr int32_t kMeasuringPass = 0;
constexpr int32_t kDrawingPass = 1;

// What the first bytes of a run's file hold (input/program_text.h).
constexpr int32_t kProgramText = 0;     // text, or a file not opened
constexpr int32_t kProgramEmpty = 1;    // no byte at all
constexpr int32_t kProgramNotText = 2;  // more than a tenth of its first 4 KiB are control bytes

// What the measuring pass finds out about the path, which the fit, the drawing pass and the status
// texts read: kept whole for the next run of the same file and reading.
struct MeasuredExtents {
    double maxFirst;
    double minFirst;
    double maxSecond;
    double minSecond;
    double extentFirst;
    double extentSecond;
    int32_t programSeen;  // a "%" line has been met since the run began; after the measuring pass,
                          // a "%" section measured a move: the drawing pass draws only sections
    int32_t extentUnits;  // the unit the extents are in (modern): kUnitsUnset, mm or inch
};

constexpr int32_t kCoordinateSystems = 9;  // G54 .. G59.3
constexpr int32_t kSavedModeLevels = 11;   // M70/M73's saves: the main program's and 10 nested calls'

// The modes M70 and M73 save and M72 (or the return from M73's call) restores.
struct SavedModes {
    int32_t valid;
    int32_t autoRestore;   // M73: given back when the call that saved them returns
    int32_t units;
    int32_t plane;
    int32_t distanceMode;
    int32_t arcCentreMode;
    int32_t diameterMode;
    int32_t feedMode;
    int32_t retractMode;
    int32_t coordinateSystem;
    int32_t feedUnits;
    double feedRate;
    double spindleSpeed;
};

// The modal state of both readings, each field at its start value: a reset is `modal = {}`.
struct ModalState {
    int32_t absoluteMode = 1;          // classic: 1 G90, 0 G91
    MotionKind motion = kLinear;       // classic: the modal MotionKind 0..3
    double lastAbsFirst = 0.0;         // classic: the last absolute position on the viewed pair
    double lastAbsSecond = 0.0;
    // The modern reading's:
    double axisX = 0.0;                // the tool's position, in the unit of the first move
    double axisY = 0.0;
    double axisZ = 0.0;
    int32_t modernMotion = kMotionSeek;     // kMotionSeek G0, kMotionLinear G1, kMotionClockwise G2, ...
    int32_t synchronisedCode = 0;           // with kMotionLinear: 330 G33, 331 G33.1 (spindle-synchronised); 0 G1
    double threadPitch = 0.0;               // the last K of G33 or G33.1, in the unit of the first move; 0 none
    int32_t plane = kPlaneXY;               // kPlaneXY G17, kPlaneZX G18, kPlaneYZ G19
    int32_t units = kUnitsUnset;            // kUnitsUnset, kUnitsMillimetre G21, kUnitsInch G20
    int32_t firstMoveUnits = kUnitsUnset;   // the unit of the program's first move: kUnitsUnset until then
    int32_t arcCentreMode = kArcCentreRelative;  // kArcCentreRelative G91.1, kArcCentreAbsolute G90.1
    int32_t distanceMode = kDistanceAbsolute;    // kDistanceAbsolute G90, kDistanceIncremental G91
    int32_t diameterMode = kRadiusMode;          // kRadiusMode G8, kDiameterMode G7 (lathe X words)
    // Not needed to place the tool, but for the figures and the colour modes:
    int32_t feedMode = kFeedPerMinute;           // kFeedPerMinute G94, kFeedInverseTime G93, kFeedPerRevolution G95
    double feedRate = 0.0;                       // the last F word, as written
    int32_t feedUnits = kUnitsUnset;             // the unit in force when it was written
    double spindleSpeed = 0.0;                   // the last S word, revolutions per minute (G96: surface speed)
    int32_t spindleMode = kSpindleRevolutions;   // kSpindleRevolutions G97, kSpindleSurface G96
    double speedClamp = 0.0;                     // G96 D (a lathe's G50 S): its highest speed, rpm; 0 none
    int32_t selectedTool = -1;                   // the last T word; -1 none yet
    int32_t tool = -1;                           // the tool the last M6 put in the spindle; -1 none yet
    int32_t extrusionMode = kExtrusionAbsolute;  // kExtrusionAbsolute M82, kExtrusionRelative M83
    double extruderAt = 0.0;                     // the E axis's position, as written
    // Canned cycles (G73, G74, G81..G89), along the plane's normal (Z in G17):
    int32_t retractMode = kRetractToR;           // kRetractToR G99, kRetractToInitial G98
    int32_t cycleCode = 0;                       // the last cycle named, in tenths: 730 G73 .. 890 G89
    int32_t cycleBegun = 0;                      // 1 while cycle blocks follow each other: cycleInitial holds
    double cycleInitial = 0.0;                   // the normal's position when they began (first move's unit)
    int32_t cycleRSeen = 0;                      // an R word has been given to a cycle
    double cycleR = 0.0;                         // the last, as written: the R level, in G91 from cycleInitial
    int32_t cycleDepthSeen = 0;                  // a depth (Z in G17) has been given to a cycle
    double cycleDepth = 0.0;                     // the last, as written: the bottom, in G91 from the R level
    int32_t cycleQCode = 0;                      // the peck cycle (730, 830) cycleQ was given to; 0 none
    double cycleQ = 0.0;                         // its Q as written, each peck's depth, which holds while
                                                 // blocks of that cycle follow each other
    double splineI = 0.0, splineJ = 0.0;         // minus the last G5's P Q: a G5 without I J starts so
    // Work offsets (modern), in the unit of the first move like the position, which is the machine's:
    // a program point p is at rotate(p + g92Offset) + systemOffset of the system in force.
    int32_t coordinateSystem = 1;                // 1 G54, 2 G55 .. 6 G59, 7 G59.1, 8 G59.2, 9 G59.3
    double systemOffset[kCoordinateSystems][3] = {};  // G10 L2, L20: each system's X Y Z
    double systemRotation[kCoordinateSystems] = {};   // G10 L2 R: degrees anticlockwise about Z
    double g92Offset[3] = {};                    // G92, G52: in force; G92.1, G92.2 clear it
    double g92Kept[3] = {};                      // #5211-#5213: G92.2 keeps them, G92.3 takes them back
    int32_t g92On = 0;                           // #5210: a G92 or G52 offset is in force
    // The frame in force, derived from the above (SetFrame) so that a block adds, and turns only
    // when it must:
    double frameOffset[3] = {};                  // systemOffset of the system + g92Offset, unturned
    int32_t frameTurned = 0;                     // the system's rotation is not zero
    int32_t frameMoved = 0;                      // the frame is not the machine's: an offset or a turn
    double frameCos = 1.0;
    double frameSin = 0.0;
    double homePosition[2][3] = {};              // G28.1, G30.1 (#5161-#5163, #5181-#5183): the machine's X Y Z
                                                 // G28 and G30 go home to, in the unit of the first move
    SavedModes savedModes[kSavedModeLevels] = {};  // M70, M73: one save for each call level
    // The rotary axes A, B, C (modern), in degrees whatever the units: the machine's position, and
    // the offsets a program reading is taken from (machine = program + G92 + the system's offset).
    double rotaryAt[3] = {};
    float rotaryCarried[3] = {};                 // rotaryAt as a move carries it (MoveAngle)
    double rotarySystemOffset[kCoordinateSystems][3] = {};  // G10 L2, L20: each system's A B C
    double rotaryG92Offset[3] = {};              // G92, G52 on A B C; G92.1, G92.2 clear them
    double rotaryG92Kept[3] = {};                // #5214-#5216: what G92.3 takes back
    // Tools (modern): the run's table, which a reset keeps (null: none, every tool of zero size);
    // the tool length offset in force (G43, G43.1, G43.2; G49 clears it), X Y Z in the unit of the
    // first move; cutter radius compensation (G40, G41, G42).
    const ToolTable* toolTable = nullptr;
    double toolOffset[3] = {};
    CutterState cutter = {};
};

// The reader's counters (ReadCounters) as they stood after the pass's last line: its line number, the
// line's start, the progress (one fifth of the bytes read while measuring, four fifths while
// drawing) and the errno of a failed open or read. The reader itself (input/line_reader.h) is the
// read-ahead's.
struct ViewState : ReadCounters {
    ScreenLayout layout;
    char progressText[kStatusTextSize];
    char dimensionsText[kStatusTextSize];
    FileHandle file;
    uint64_t readFrom;   // where the file stands when the pass's reader begins: 0, or a checkpoint's line
    int32_t pass;        // kMeasuringPass or kDrawingPass
    double posFirst;
    double posSecond;
    MeasuredExtents extents;
    uint64_t fileSize;       // 64-bit so that files over 4 GiB show a right percentage
    TraceState trace;
    int32_t finished;
    int32_t failed;      // the dimensions strip shows "Error"
    ModalState modal;
    int32_t inProgram;   // a "%" line began a section that no "*" line has ended
    // Beyond the classic pass's own fields:
    int32_t extentsPending;  // a "%" line drops the extents once the next counted move is measured
    int32_t sectionMeasured; // a counted move followed a "%" line: the drawing pass draws only sections
    // What the run found out about the program, kept from BeginRun to the end of the run:
    int32_t unevaluatedLines;    // modern: lines with [..], #, @, ^ words or O-word control lines
    int32_t otherDialectHint;    // classic: a "(" or ";" word was read
    int32_t measureOnly;         // the request's kOptionMeasureOnly: no drawing pass follows
    int32_t textKind;            // kProgramText, kProgramEmpty, kProgramNotText: the file's first bytes, at open
    int32_t programErrorLine;    // modern: the line the program stopped at (an O-word flow or a value
                                 // that cannot be evaluated), 0 if none: the run ends as a failure
    char programError[160];      // "line N: reason", or "name.ngc: line N: reason" when the program
    int32_t programErrorOutside; // stopped in an outside subroutine file (N is then that file's line)
    // The modern reading's moves in this pass, against the request's mostMovesRun (run/move_limit.h):
    int64_t movesRun;            // counted so far
    int32_t movesFreeLine;       // the furthest line that made a move: a line past it makes one free
    int32_t movesStopped;        // the pass stopped at the limit: it makes no more moves
    MachineClock clock;          // modern, drawing pass: the machine's time up to the pass's line
};
// One pass's record, copied into each checkpoint (and, in the classic reading's drawing pass, by the
// reader that follows it): what the whole run gathers (figures, a lathe profile) and the line
// reader's buffer live elsewhere.
static_assert(sizeof(ViewState) <= 8 * 1024, "ViewState holds one pass's fields");
