// SPDX-License-Identifier: MIT
// The flow of an RS-274/NGC program through its O-word lines: subroutines, conditions and loops,
// followed while the file is read as a stream. A jump is a seek to a line start noted while
// reading, so the program is never held in memory; each pass follows it from its first line.
#pragma once
#include <cstdint>

#include "input/ngc/flow_stream.h"
#include "input/ngc/ngc_parameters.h"
#include "input/line_reader.h"

constexpr int32_t kNgcMostSubroutines = 256;   // subroutines whose start is known at once
constexpr int32_t kNgcMostFrames = 64;         // calls and loops open at once
constexpr int32_t kNgcFolderSize = 4096;
// Lines a pass may read again after its loops and calls jump back: past this a program that loops
// without end stops with an error instead of running on.
constexpr int64_t kNgcMostLinesRun = 20000000;

// Flow errors, after the evaluator's (input/ngc_expression.h).
constexpr int32_t kNgcMissingSubroutine = 20;
constexpr int32_t kNgcReturnOutsideCall = 21;
constexpr int32_t kNgcLoopWithoutEnd = 22;     // the loop ran past kNgcMostLinesRun
constexpr int32_t kNgcUnclosedBlock = 23;      // the file ended inside a skip for its end
constexpr int32_t kNgcBadOWord = 24;
constexpr int32_t kNgcTooManyOpen = 25;        // frames or subroutines past their tables
constexpr int32_t kNgcLoopMismatch = 26;       // an end, break or continue of no open loop
constexpr int32_t kNgcOutsideFileUnread = 27;  // a subroutine's own file is there but cannot be opened
constexpr int32_t kNgcStoppedByPass = 28;      // the pass stopped the program (AbandonNgcFlow)

using NgcPlace = FlowPlace;

struct NgcSubroutine {
    char name[kNgcNameSize];  // "100" or "<name>", as NormaliseLabel makes it
    NgcPlace body;            // the line after its "sub" line
};

struct NgcFrame {
    int32_t kind;             // kNgcFrameCall, kNgcFrameWhile, kNgcFrameDo, kNgcFrameRepeat
    char name[kNgcNameSize];
    NgcPlace place;           // call: where to return; while: its while line; do, repeat: the body
    double repeatsLeft;
    int32_t intoOutside;      // a call that opened an outside file: the return closes it
    int32_t openedAt;         // the line that opened it, for an error about it
    int32_t profile;          // a call made by a lathe cycle: its lines are the cycle's profile
};

// An outside subroutine file being read. Its lines reach the passes with the number and start of
// the program's line that called into the outside files, so the passes' counting of the program's
// own lines is left alone, however deep the outside calls nest.
struct NgcOutsideFile {
    FileHandle file;
    FileHandle callerFile;
    int32_t ownsFile;         // 0: a recursion's level, reading the file an outer level opened
    int32_t lineNumber;       // its own count of lines read
    uint64_t lineStart;       // its own start of the line read last
    int32_t callLine;         // of the program's file
    uint64_t callStart;
    uint64_t callProgress;    // the program's progress at the call, kept while this file is read
    char name[kNgcNameSize];  // its subroutine's, "<name>": the file is name.ngc, named in errors
};
// Each outside file open belongs to a call open, so the calls' depth bounds them (an entry is
// about 120 bytes); the levels of a recursion share the file their outermost level opened.
constexpr int32_t kNgcMostOutsideFiles = kNgcMostCallDepth;

// What NextNgcLine made of the line it read.
constexpr int32_t kNgcLineWords = 0;       // to be read as words, with the parameters
constexpr int32_t kNgcLinePassedOver = 1;  // skipped by the flow, or an O-word line it acted on
constexpr int32_t kNgcLineTooLong = 2;     // its cleaned text is too long to read: passed over, counted
constexpr int32_t kNgcLineHeld = 3;        // it needs the machine's state (NgcFlow::following): the next
                                           // call gives it again, once the caller has started following

struct NgcFlow {
    NgcParameters parameters;
    NgcSubroutine subroutines[kNgcMostSubroutines];
    int32_t subroutineCount;
    NgcFrame frames[kNgcMostFrames];
    int32_t frameCount;
    int32_t profileFrames;    // open calls of a lathe cycle's profile: the lines read are gathered, not drawn
    // A skip reads on, passing over lines, to an O-word line of this name and one of these keywords.
    int32_t skipping;
    char skipName[kNgcNameSize];
    uint32_t skipUntil;       // bits of kNgcKeyword... values
    int32_t skipActs;         // the line found is acted on (else, elseif, a do's while) or only ends the skip
    NgcPlace skipFrom;        // the line the skip began at, for an error at the file's end
    int32_t searching;        // the skip looks for a called subroutine's "sub" line
    int32_t searchDepth;      // the file depth the search began in
    // A call whose subroutine is looked for further on, in this file or outside it.
    double callArguments[kNgcSubroutineArguments];
    int32_t callArgumentCount;
    NgcPlace callReturn;
    int32_t jumpPending;
    NgcPlace jumpTo;
    int32_t fileDepth;
    NgcOutsideFile outside[kNgcMostOutsideFiles];
    int64_t linesRun;         // lines read again after a jump back, in this pass
    int64_t mostLinesRun;     // past this many the program stops: kNgcMostLinesRun unless asked
    int32_t furthestLine;     // of the program's file, and the progress counted when it was read
    uint64_t furthestProgress;
    NgcPlace furthestNext;    // the line after it: after an error the rest of the file is read from there
    int32_t used;             // the program has O-word lines or parameters: checkpoints cannot resume it
    int32_t percentOpened;    // a "%" line of the program's file began the program (and no "*" line
                              // ended that section): the next "%" line ends it
    int32_t ended;            // M2, M30 or the closing "%" ran: the rest of the file is passed over
    // The predefined parameters need the machine's state, which the reader follows block by block
    // from the first line with parameters or O-words on (a plain program costs nothing for it).
    int32_t following;
    int32_t held;             // the line last read waits for the following to begin
    int32_t heldResult;
    int32_t heldTooLong;
    int32_t heldUncounted;    // the held line's progress and lines run are still to be counted
    int32_t error;            // kNgcOk, or the code the program stopped with: the rest of the file
                              // is then read on, passed over, so that every line is still counted
    int32_t errorHandled;     // the reading has gone back to the furthest line after the error
    int32_t errorLine;        // of the program's file: an outside file's error gives the call's
    int32_t errorOutside;     // the error is in an outside file, which errorText names
    char errorText[160];      // "line N: reason", or "name.ngc: line N: reason" in an outside file
    char folder[kNgcFolderSize];          // the program's own folder, with a trailing '/'
    char subroutineFolders[kNgcFolderSize];  // more folders for NAME.ngc, ':' between them
};

// Sets the flow up for a pass from the program's first line: the program's folder and the user's
// folders (':'-separated, may be null) are where outside subroutines are looked for.
// mostLinesRun 0 keeps kNgcMostLinesRun.
void BeginNgcFlow(NgcFlow* flow, const char* programFile, const char* subroutineFolders, int64_t mostLinesRun);

// Reads the next line the program's flow reaches into `line` (kLineBufferSize bytes, cleaned as the
// modern reading cleans, ReadModernLine) through the reader's buffer, after any jump the last line asked for.
// Returns ReadNextLine's result and sets *disposition. The line's number and start in *reader are the
// ones the passes note; a line of an outside file carries those of the call.
int32_t NextNgcLine(NgcFlow* flow, LineReader* reader, char* line, int32_t* disposition);

// Calls subroutine `number` (a lathe cycle's Q) as the profile of the cycle in the line just read:
// its lines come next, and the frame is marked so that the reader can tell them. False (nothing
// called) for a subroutine not defined before, as a controller needs it, or a number that is no name.
bool CallNgcProfile(NgcFlow* flow, const LineReader* reader, double number);

// Makes the next NextNgcLine give the line just read again (kNgcLineWords, and read as words then):
// for a caller that must begin following first. The line stays in the caller's buffer.
void HoldNgcLine(NgcFlow* flow, int32_t result);

// Stops the program at the line just read: its text names the line and the reason.
void StopNgcFlow(NgcFlow* flow, const LineReader* reader, int32_t code);

// Stops the program where the reading stands, for a pass that stopped it at a line of its own (and
// names that line): the rest of the file is read on, passed over, with no error of the flow's.
void AbandonNgcFlow(NgcFlow* flow);

// Ends the program after the line just read (its M2 or M30): the lines after it, in the program's file,
// are read on and passed over, whatever call or loop was open. A pass resumed after this line could
// not know it ended, so the flow counts as used from here.
void EndNgcProgram(NgcFlow* flow);

// Closes any outside subroutine file left open; the program's own file is the caller's.
void EndNgcFlow(NgcFlow* flow, LineReader* reader);

// The text of a flow or evaluator error code.
const char* NgcFlowErrorText(int32_t code);
