// SPDX-License-Identifier: MIT
// The flow of a Fanuc or Haas program while its file is read as a stream: the programs of the file
// and of the program's folder (M98, M97, G65, G66, M99), macro B statements (#i=, IF, WHILE DO END,
// GOTO, #3000 alarms) and each block made into the NGC blocks the NGC machine runs. A jump is a seek
// to a line start noted while reading, so the program is never held in memory.
#pragma once
#include <cstdint>

#include "input/fanuc/fanuc_blocks.h"
#include "input/fanuc/macro_variables.h"
#include "input/line_reader.h"
#include "input/ngc/flow_stream.h"
#include "input/ngc/ngc_flow.h"  // the line dispositions, kNgcLine...
#include "state/view_state.h"

constexpr int32_t kFanucMostPrograms = 256;   // programs of the file whose start is known at once
constexpr int32_t kFanucMostLabels = 256;     // sequence numbers found by searches, kept for the next jump
constexpr int32_t kFanucMostFrames = 32;      // calls and loops open at once
constexpr int32_t kFanucMostCallDepth = 10;   // subprogram calls nested, as the controls allow
constexpr int32_t kFanucMostOutsideFiles = 4; // programs read from files of their own, nested
constexpr int32_t kFanucFolderSize = 4096;

// Flow errors, after the evaluator's (input/fanuc/macro_expression.h).
constexpr int32_t kFanucMissingProgram = 20;
constexpr int32_t kFanucMissingSequence = 21;
constexpr int32_t kFanucLoopWithoutEnd = 22;   // the program ran past its lines limit
constexpr int32_t kFanucLoopMismatch = 23;     // an END of no open DO
constexpr int32_t kFanucTooDeep = 24;          // calls or loops past their tables
constexpr int32_t kFanucAlarm = 25;            // #3000: the program's own alarm
constexpr int32_t kFanucBadStatement = 26;
constexpr int32_t kFanucStoppedByPass = 27;

// A lathe cycle's profile (FanucFlow::profile).
constexpr int32_t kFanucProfileNone = 0;
constexpr int32_t kFanucProfileOpened = 1;  // the cycle's line was read: its profile is looked for next
constexpr int32_t kFanucProfileLines = 2;   // the lines read are the profile's, until its end block is given

using FanucPlace = FlowPlace;  // fileDepth 1 and up: a program of a file of its own

struct FanucProgram {
    int32_t number;
    FanucPlace body;    // the line after its O line
};

struct FanucLabel {
    int32_t number;
    FanucPlace programStart;  // of the program it belongs to
    FanucPlace place;
};

struct FanucFrame {
    int32_t kind;             // a call or a loop (fanuc_flow.cpp)
    int32_t loop;             // a loop's DO number, 1 .. 3
    int32_t bare;             // a DO without WHILE: its END goes back to the body, the frame kept
    FanucPlace place;         // a call's return, a loop's WHILE or DO line
    FanucPlace body;          // a call's first line, which its repeats go back to; lineNumber 0 until known
    int32_t repeatsLeft;
    int32_t macroLevel;       // 1: a G65 or G66 call, with a level of locals of its own
    int32_t intoOutside;      // the call opened a file of its own: the return closes it
    int32_t returnSequence;   // M99 P: the sequence number to go on from after the return; -1 none
    FanucPlace callerStart;   // the caller's program, restored by the return
    int32_t callerNumber;
    int32_t openedAt;
};

struct FanucOutsideFile {
    FileHandle file;
    FileHandle callerFile;
    int32_t ownsFile;         // always: each level opens its program's file
    int32_t lineNumber;       // its own count of lines read
    uint64_t lineStart;
    int32_t callLine;         // the program's line that called into the outside files
    uint64_t callStart;
    uint64_t callProgress;
    int32_t number;           // its program's
};

struct FanucFlow {
    MacroVariables variables;
    FanucModes modes;
    FanucProgram programs[kFanucMostPrograms];
    int32_t programCount;
    FanucLabel labels[kFanucMostLabels];
    int32_t labelCount;
    int32_t labelNext;        // the one replaced when the table is full
    FanucFrame frames[kFanucMostFrames];
    int32_t frameCount;
    int32_t callDepth;
    FanucPlace programStart;  // the running program's first line after its O line
    int32_t programNumber;
    int32_t begun;            // the running program has had a line of its own: an O or % line ends it
    int32_t ended;            // the main program ended (M30, M02, its end): the rest is passed over
    // A search reads on, passing lines over, to a program's O line or a sequence number.
    int32_t search;
    int32_t searchNumber;
    int32_t searchWrapped;    // a sequence's search went back to the program's start
    FanucPlace searchFrom;
    int32_t searchDepth;
    int32_t skipLoop;         // a WHILE that does not hold: lines passed over to its END
    FanucPlace skipFrom;
    int32_t jumpPending;
    FanucPlace jumpTo;
    // The NGC blocks of the line read last, given one by one.
    char blocks[kFanucMostBlocks][kLineBufferSize];
    int32_t blockCount;
    int32_t blockNext;
    const char* plainBlock;   // the line's block as it is written, given in place of blocks[0]; or null
    // A lathe cycle's profile, the program's blocks N<from> .. N<to>: looked for, given as the profile's
    // lines, and ended by an empty block after the last, which the cycle's passes follow.
    int32_t profile;          // kFanucProfile...
    FanucProfileCall profileCall;
    FanucPlace profileReturn; // the line after the cycle's
    int32_t profileLine;      // the cycle's line
    int32_t profileEndBlock;  // of blocks: the empty one that ends the profile; -1 none
    int32_t profileBlocks;    // the profile's blocks so far: at most kLatheMostSegments
    // G66: the macro called after each move, with its arguments.
    int32_t modalCall;
    int32_t modalCallDepth;
    double modalProgram;
    double modalRepeats;
    MacroValue modalArguments[kMacroLocalCount];
    int32_t fileDepth;
    FanucOutsideFile outside[kFanucMostOutsideFiles];
    int64_t linesRun;
    int64_t mostLinesRun;
    int32_t furthestLine;
    uint64_t furthestProgress;
    FanucPlace furthestNext;
    int32_t used;             // the program has calls, jumps or macros
    int32_t blockDelete;      // the blocks that begin with "/" are skipped
    int32_t held;             // the line last read waits for the machine's state to be followed
    int32_t heldResult;
    FanucLineMarks marks;     // of the line read last, cleaned as the modern reading cleans, in upper case
    int32_t error;
    int32_t errorHandled;
    int32_t errorLine;
    char errorText[160];
    char folder[kFanucFolderSize];
};

// Sets the flow up for a pass from the program's first line; programs not in the file are looked
// for in the program's folder. mostLinesRun 0 keeps kNgcMostLinesRun.
void BeginFanucFlow(FanucFlow* flow, const char* programFile, int64_t mostLinesRun);

// The next NGC block of the program's flow into `line` (kLineBufferSize bytes), reading on through
// the reader as the flow goes, and sets *disposition (kNgcLineWords, kNgcLinePassedOver, or
// kNgcLineHeld: a line that reads the machine's state while `following` is 0; the next call gives it
// again). A line that makes several blocks gives them in turn, each with the line's counters.
// `machine` is the state the system variables read (the follower's). Returns ReadNextLine's result.
int32_t NextFanucLine(FanucFlow* flow, LineReader* reader, char* line, int32_t* disposition, const ModalState* machine,
                      int32_t following);

// Stops the program where the reading stands, for a pass that stopped it at a line of its own.
void AbandonFanucFlow(FanucFlow* flow);

// Closes any outside program file left open; the program's own file is the caller's.
void EndFanucFlow(FanucFlow* flow, LineReader* reader);
