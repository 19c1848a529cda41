// SPDX-License-Identifier: MIT
// A text looked for through an indexed program line by line, a slice at a time, from a line on to
// the end and round from the start (or back to the start and round from the end): the find of
// the listing, on programs of any size.
#pragma once
#include <cstdint>

#include "run/line_index.h"

struct LineSearch {
    IndexedLines lines;
    const LineIndex* index;
    const char* fileName;  // must outlive the search
    char text[kLineBufferSize];  // looked for, in lower case
    int32_t length;
    int32_t from;     // the line the search began from
    int32_t forward;
    int32_t phase;    // 0: the lines after `from` (before it, backwards); 1: round the file's end
    int32_t scanned;  // lines looked at
    int32_t hitLine;  // the hit: its line (0: none yet) and first byte
    int32_t hitColumn;
};

// Begins looking for `text` (ASCII letters in any case) after line `from` (forward) or before it.
// Returns 0, or EINVAL for an empty or over-long text.
int32_t BeginLineSearch(LineSearch* search, const LineIndex& index, const char* fileName, const char* text,
                        int32_t from, bool forward);

// Looks on for about `milliseconds`. Returns 1 while under way; else 0 with the hit in hitLine and
// hitColumn (hitLine 0: none in the whole file), or the errno value of a failed read.
int32_t StepLineSearch(LineSearch* search, uint32_t milliseconds);

// Closes the file of a search left half way.
void EndLineSearch(LineSearch* search);
