// SPDX-License-Identifier: MIT
// The lines of two programs compared as text, in bounded memory whatever their length: both read as
// streams, equal lines passed, and after a difference the two resynchronised on the nearest run of
// equal lines within a window of lines looked ahead; where none is, the windows count as differing
// and the diff says where it gave up.
#pragma once
#include <cstdint>

#include "input/line_reader.h"

constexpr int32_t kDiffWindow = 1024;       // lines of each program looked ahead (a power of two)
constexpr int32_t kDiffResyncLines = 2;     // equal lines that end a difference (fewer at the files' end)
constexpr int32_t kMostDiffHunks = 16384;   // differences kept; more are counted

// One difference: lines [firstLine, firstLine + firstCount) of the first program stand where
// [secondLine, secondLine + secondCount) of the second do. A count may be 0 (lines only one has).
struct DiffHunk {
    int32_t firstLine;
    int32_t firstCount;
    int32_t secondLine;
    int32_t secondCount;
};

// The lines of one program not yet matched: their hashes, in a ring.
struct DiffSide {
    LineReader reader;
    int32_t dialect;   // how the listing divides the lines (ReadLineText)
    int32_t ended;     // the reader met the file's end
    int32_t head;      // the ring's first slot
    int32_t count;
    int32_t headLine;  // the line number of the ring's first line
    uint64_t hashes[kDiffWindow];
};

struct LineDiff {
    DiffSide sides[2];
    DiffHunk hunks[kMostDiffHunks];  // in the order of both programs' lines
    int32_t hunkCount;
    int32_t hunksDropped;      // differences found once the table was full
    int64_t differingLines[2]; // lines of each program within a difference
    int32_t gaveUp;            // differences where no equal lines came within the window
    int32_t gaveUpLine[2];     // the first of them: where each program stood
    int32_t over;
    // The window's index by hash, made afresh for each resynchronisation: chains of the second's slots.
    int32_t slotFirst[2 * kDiffWindow];
    int32_t slotNext[kDiffWindow];
};

// Opens both files and begins the comparison, each program's lines divided as `dialect` divides
// them. Returns 0, or the errno value of a file that cannot be opened (nothing is left open).
int32_t BeginLineDiff(LineDiff* diff, const char* firstName, int32_t firstDialect, const char* secondName,
                      int32_t secondDialect);

// Compares on for about `milliseconds`. Returns 1 while under way, 0 once over, or the errno
// value of a failed read (the files are then closed, the differences found so far kept).
int32_t StepLineDiff(LineDiff* diff, uint32_t milliseconds);

// Closes the files of a diff left half way.
void EndLineDiff(LineDiff* diff);

// The line of program `side` (0 the first, 1 the second) that stands beside line `line` of the
// other: as many lines on past the last difference before it, a difference's start within one.
int32_t LineBeside(const LineDiff* diff, int32_t side, int32_t line);

// The difference that holds line `line` of program `side`, or -1; with an empty side, the difference
// that stands just before that line.
int32_t DifferenceAt(const LineDiff* diff, int32_t side, int32_t line);

// The first difference that begins after line `line` of program `side` (forward), or the last one
// that begins before it; -1 when there is none.
int32_t NextDifference(const LineDiff* diff, int32_t side, int32_t line, bool forward);
