// SPDX-License-Identifier: MIT
// The text of one program line, found by reading the file from its start in slices: on a program of
// millions of lines that is a pass of its own, so a window reads it a slice at a time.
#pragma once
#include <cstdint>

#include "input/line_reader.h"

// Line counted as the passes of the reading `dialect` count lines, from 1.
struct ProgramLineSearch {
    LineReader reader;  // a read buffer and counters of its own
    int32_t lineNumber;
    int32_t dialect;   // kDialectClassic or kDialectModern: how the file divides into lines
    int32_t open;
};

// Opens the file and looks for line `lineNumber` as the reading `dialect` counts lines. Returns 0,
// or the errno value of a failed open.
int32_t BeginProgramLine(ProgramLineSearch* search, const char* fileName, int32_t lineNumber, int32_t dialect);

// Reads on for about `milliseconds`. Returns 1 while the line is still ahead; else 0 with the line's
// text in `text` (cut to size - 1 characters), ERANGE when the file has fewer lines, or the errno
// value of a failed read; the file is closed then.
int32_t ReadProgramLineSome(ProgramLineSearch* search, uint32_t milliseconds, char* text, int32_t size);

// Closes the file of a search left half way.
void EndProgramLine(ProgramLineSearch* search);

// The whole search at once: line `lineNumber`'s text into `text`, as ReadProgramLineSome returns it.
int32_t ReadProgramLine(const char* fileName, int32_t lineNumber, int32_t dialect, char* text, int32_t size);
